#pragma once
// A button that switches between on and off.

#include "engine/ui/button.h"

namespace plumfall {

class Toggle final : public Button {
 public:
  [[nodiscard]] bool IsOn() const { return isOn_; }
  // Tells the listeners when the value changes.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  Signal<bool> onValueChanged;
  // Shown while on, and while off. Either may be absent.
  Handle<GameObject> onLook;
  Handle<GameObject> offLook;
  // As one of a set of tabs: a click never switches it off, and switching it on switches off its siblings.
  bool exclusive = false;

 private:
  void OnCreate() override { ShowLook(); }
  void OnClicked() override { SetOn(exclusive || !isOn_); }
  void CloneOnto(GameObject& copy) const override { copy.Add<Toggle>(*this); }
  void Relink(const CloneMap& map) override;
  void ShowLook() const;
  [[nodiscard]] std::vector<Toggle*> Rivals() const;

  bool isOn_ = false;
};

}  // namespace plumfall
