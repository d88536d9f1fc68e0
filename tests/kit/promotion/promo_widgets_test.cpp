#include "kit/promotion/promo_widgets.h"

#include "engine/theme/theme.h"
#include "kit/promotion/promotion_test.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

class PromoWidgets : public PromotionTest {
 protected:
  // Puts the widget alone on a screen above the game.
  GameObject& Open(const Template& addWidget) {
    GameObject& screen = Instantiate(
        [&](GameObject& root) {
          root.Add<Canvas>(1'000'000);
          addWidget(root);
        },
        nullptr, "screen");
    FinishDownloads();
    return screen;
  }

  static void Reopen(GameObject& screen) {
    screen.SetActive(false);
    screen.SetActive(true);
  }

  // The letters of the pictures on show.
  static std::string Shown() {
    std::string letters;
    for (const GameObject* picture : FindOnView("screen/uiImg")) {
      letters += static_cast<char>(picture->Require<Image>().sprite.Size().x);
    }
    return letters;
  }
};

TEST_F(PromoWidgets, TheRowShowsAsManyTilesAsThereAreGames) {
  GameObject& screen = Open(AddPromoRow);
  EXPECT_FALSE(IsVisible("screen/obList"));
  Publish(1, "ab");
  Reopen(screen);
  FinishDownloads();
  EXPECT_EQ(Shown(), "ab");

  Tap("screen/uiImg#2");
  EXPECT_TRUE(Prefs().GetString("mem_game_promo_click").starts_with(";com.game.b,"));
}

TEST_F(PromoWidgets, ATileCyclesItsPicturesAndRestsOnTheLast) {
  Publish(1, {Game('a').Set("icon", Serve("/x.png", 'x') + "," + Serve("/y.png", 'y') + "," + Serve("/z.png", 'z'))});
  Open(AddPromoRow);
  ASSERT_TRUE(RunUntil([] { return Shown() == "z"; }, 1));
  std::string seen;
  for (const float seconds : {3.7f, 0.25f, 0.3f, 0.3f}) {
    Wait(seconds);
    seen += Shown();
  }
  EXPECT_EQ(seen, "zxyz");
}

// The ninety seconds run on the steady clock, which a clock set back leaves alone.
TEST_F(PromoWidgets, TheButtonKeepsItsGameForNinetySeconds) {
  Publish(1, "ab");
  FinishDownloads();
  GameObject& screen = Open(AddPromoButton);
  std::string seen = Shown();
  WallClock().ShiftWallClock(-3600);
  for (const double seconds : {80, 20}) {
    WallClock().Advance(seconds);
    Reopen(screen);
    seen += Shown();
  }
  EXPECT_EQ(seen, "aab");
}

TEST_F(PromoWidgets, ADestroyedButtonLeavesItsGameToTheNext) {
  Publish(1, "a");
  FinishDownloads();
  Open(AddPromoButton).Destroy();
  Open(AddPromoButton);
  EXPECT_EQ(Shown(), "a");
}

using PromoPlaces = WithPromotion<MenuTest>;

// Without a list they take no room; the button waits for a picture that is already in the cache.
TEST_F(PromoPlaces, TheSettingsAndTheMenuShowTheListOnceItsPicturesAreIn) {
  LaunchInMenu();
  Tap("settingButton");
  Await("UISettingPopup");
  EXPECT_FALSE(IsVisible("promoRow/obList"));
  UIManager::Require().HideAllPopup();

  Publish(1, "ab");
  Tap("settingButton");
  FinishDownloads();
  EXPECT_EQ(FindOnView("promoRow/uiImg").size(), 2U);
  EXPECT_FALSE(IsVisible("promoButton/gameOther"));

  RestartInMenu();
  EXPECT_TRUE(IsVisible("promoButton/gameOther"));
}

}  // namespace
}  // namespace plumfall
