#pragma once
// The base of the building game's popups, which shrink before they hide.

#include "game/ui/popup_ui.h"

namespace plumfall {

class BuildingPopup : public PopupUI {
 public:
  void Show(Action closeCallback) override;
  // From here on the popup takes no tap, and a repeat does nothing.
  void Hide() override;

 protected:
  BuildingPopup(float exitScale, float exitSeconds) : exitScale_(exitScale), exitSeconds_(exitSeconds) {}

  [[nodiscard]] bool IsHiding() const { return isHiding_; }
  // Just before it is hidden.
  virtual void OnShrunk() {}
  void OnDisable() override;

 private:
  float exitScale_;
  float exitSeconds_;
  bool isHiding_ = false;
};

}  // namespace plumfall
