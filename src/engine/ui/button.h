#pragma once
// Buttons, and the base that they share with the other controls.

#include "engine/ui/pointer.h"

namespace plumfall {

class Image;

// Something that the player operates. It needs a ray-cast target on its object or below. One that is not interactable
// still swallows the press.
class Control : public Component, public PressHandler {
 public:
  // Also false under a canvas group that is not interactable.
  [[nodiscard]] bool IsInteractable() const;
  void SetInteractable(bool interactable);

 protected:
  [[nodiscard]] bool IsInteractableSelf() const { return interactable_; }
  virtual void OnInteractableChanged() {}

 private:
  bool interactable_ = true;
};

class Button : public Control {
 public:
  // Raised for the player's click on any button or toggle, before its own listeners: for the click sound.
  static inline AppStatic<Signal<Button&>> OnAnyClick;

  Signal<> onClick;
  // Greyed while the button is not interactable.
  Handle<Image> image;
  // How far a press shrinks it, apart from its local scale, which stays free for tweens. 1 is no reaction.
  float pressedScale = 0.93f;

 protected:
  void OnDisable() override;
  void OnPointerClick(const PointerData& event) override;
  void OnInteractableChanged() override;
  void Relink(const CloneMap& map) override;
  // What a click does before the listeners hear of it.
  virtual void OnClicked() {}

 private:
  void OnPointerDown(const PointerData& event) override;
  void OnPointerUp(const PointerData& event) override;
  void OnUpdate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<Button>(*this); }

  bool held_ = false;
  // 0 at rest, 1 fully pressed.
  float depth_ = 0;
};

}  // namespace plumfall
