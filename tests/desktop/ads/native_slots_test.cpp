/*
 * Visits the language gate and then the heart shop in two launches, and expects a native ad in
 * both places or in neither.
 */
#include "desktop/ads/native_ad_stand_in.h"
#include "desktop/ads/test_ads.h"
#include "game/data/wallet.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/ui_manager.h"
#include "kit/ads/ads_helper.h"
#include "platform/preferences.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

class NativeSlots : public MenuTest {
 protected:
  // Both slots hold in-game native ads, which a player who bought the removal of ads must not see.
  void ExpectSlotsShown(bool isShown) {
    beforeStart = [] { Prefs().SetInt("cf_show_langage", 1); };
    afterStart = [isShown] {
      // The removal is set as the game starts, before the gate is looked at.
      if (!isShown) AdsHelper::setRemoveAds(ad_removal::kForGood);
    };
    Launch();
    Await("UIChooseLanguage/DoneBtn", 60);
    Wait(4);
    EXPECT_EQ(IsVisible("UIChooseLanguage/adNativeObject"), isShown);

    Quit();
    // Adding the negative of the current count leaves the player with no hearts.
    LaunchInMenu(3, [] { Wallet::AddHeart(-Wallet::Heart(), "test"); });
    ShowPopup<UIBuyMoreHeart>();
    Wait(2);
    EXPECT_EQ(IsVisible("UIBuyMoreHeart/adNativeObject"), isShown);
    const auto native = TestAds::Showing{kNativeAdLoader, AdFormat::Native};
    // Visibility alone could miss an ad that ran behind a hidden object, so the history must
    // agree.
    EXPECT_EQ(std::ranges::count(TestAds::Get().History(), native) > 0, isShown);
  }
};

TEST_F(NativeSlots, TheLanguageGateAndTheHeartShopShowAnAd) { ExpectSlotsShown(true); }

TEST_F(NativeSlots, ABuyerOfTheRemovalSeesNeither) { ExpectSlotsShown(false); }

}  // namespace
}  // namespace plumfall
