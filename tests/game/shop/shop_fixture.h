#pragma once
// The whole game in its menu, with a test store to buy from.

#include "desktop/store/store_stand_in.h"
#include "platform/clock.h"
#include "support/menu_test.h"

namespace plumfall {

class ShopTest : public MenuTest {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;

  static AbsIAPManager& Offers() { return *AbsIAPManager::Find(); }

  void Choose(std::string_view buyButton, std::string_view choice = "storeBuy") {
    TapWhenReady(buyButton);
    TapWhenReady(choice);
    Wait(0.5f);
  }

  void CollectGifts() {
    TapWhenReady("PopupReceiveGift/btnClose");
    AwaitGone("PopupReceiveGift");
  }

  // Closes the offers one after another, and gives their types.
  std::vector<PackType> DismissOffers() {
    std::vector<PackType> shown;
    while (const BasePack* popup = Offers().CurrentPopup()) {
      shown.push_back(popup->type);
      TapWhenReady("holdPopupPack/btnClose");
    }
    return shown;
  }
};

}  // namespace plumfall
