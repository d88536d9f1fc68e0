#pragma once
// Offers the removal of ads.

#include <vector>

#include "core/resources/data_resource.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Text;

class UINoAdsPopup : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Hide() override { ShrinkAndHide(); }
  void NoAdsButton();

  Handle<Button> exitButton;
  Handle<Button> noAdsButton;
  Handle<Text> priceTxt;
  // Reported with the purchase.
  std::vector<DataResource> gifts;
};

}  // namespace plumfall
