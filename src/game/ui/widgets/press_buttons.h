#pragma once
// Two small reactions to a press, for templates that want more than a plain Button gives.

#include "engine/audio/audio_clip.h"
#include "engine/ui/pointer.h"
#include "game/ui/click_sound.h"

namespace plumfall {

// Scales its object while it is pressed, and gives its button a click sound.
class ButtonScaler : public Component, public PressHandler, public HasOwnClickSound {
 public:
  void OnPointerDown(const PointerData& event) override;
  void OnPointerUp(const PointerData& event) override;

  Vec2 startScale{1, 1};
  Vec2 endScale{0.9f, 0.9f};
  Signal<> eventOnPointDown;
  Signal<> eventOnPointUp;
  // Empty for the common click.
  AudioClip clickSound;

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnClick() const;
  void ScaleTo(Vec2 scale);
};

// A press-and-hold button for code that polls.
class TouchButton : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerData& event) override;
  void OnPointerUp(const PointerData& event) override;

  // True once for each press.
  [[nodiscard]] bool GetButtonDown() { return std::exchange(buttonPressed_, false); }
  [[nodiscard]] bool GetButton() const { return buttonHeld_; }
  void SetActive(bool active) const { Object().SetActive(active); }
  void ResetButton() { buttonPressed_ = buttonHeld_ = false; }

  Signal<const PointerData&> OnPressDown;
  Signal<const PointerData&> OnPressUp;

 private:
  bool buttonPressed_ = false;
  bool buttonHeld_ = false;
};

}  // namespace plumfall
