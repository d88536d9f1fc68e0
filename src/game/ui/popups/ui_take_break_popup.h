#pragma once
// Announces an ad break, and closes itself after a second and a half.

#include "game/ui/popup_ui.h"

namespace plumfall {

class UITakeBreakPopup : public PopupUI {
 public:
  // Starts the break: true shows two banners at once, false an interstitial as the popup closes.
  void TypeShow(bool type);
};

}  // namespace plumfall
