/*
 * Walks through the start-up gates and the manager's popups by tapping named widgets, then checks
 * the reported gate, the visible windows and the saved preferences. Both fixtures restart the game
 * through LaunchWith, and preferences outlive a restart, which the tests of a second start depend
 * on.
 */
#include "desktop/device/device_stand_in.h"
#include "kit/ads/ads_helper.h"
#include "kit/startup/startup_test.h"
#include "platform/platform.h"

namespace plumfall {
namespace {

class Gates : public StartupTest {
 protected:
  // Bit pattern 1 brings the language gate alone, 3 brings language and then age, and 0 brings
  // neither.
  void StartWithGates(int bits) {
    LaunchWith({{"cf_show_langage", bits}});
    PassSplash();
    AdsHelper::Instance()->getCfAdsPlacement("full_chooseage", 0)->flagShow = 0;
    Wait(0.5f);
  }
};

TEST_F(Gates, LanguageThenAgeThenNeverAgain) {
  StartWithGates(3);
  Tap("language_fr");
  EXPECT_EQ(TextOf("DoneBtn"), "Terminé");
  TapWhenReady("DoneBtn");
  // Nothing is reported while another gate is still to come; the single report names the gate that
  // closed last.
  EXPECT_TRUE(closedGates.empty());

  TapWhenReady("LeftBtn");
  EXPECT_EQ(TextOf("Agetxt"), "17");
  TapWhenReady("ConfirmBtn");
  EXPECT_EQ(closedGates, std::vector{ClosedGate::Age});

  StartWithGates(3);
  EXPECT_EQ(closedGates, std::vector{ClosedGate::None});
  EXPECT_EQ(Prefs().GetString("mem_set_lang"), "fr");
}

TEST_F(Gates, ARunThatEndsBetweenThemResumesAtTheAgeGate) {
  StartWithGates(3);
  // Nothing was tapped in the first run, so having been shown is enough to finish the language
  // gate, while the age gate still waits for an answer.
  StartWithGates(3);
  EXPECT_FALSE(IsVisible("UIChooseLanguage"));
  EXPECT_EQ(TextOf("Agetxt"), "---");
}

TEST_F(Gates, TheLanguageGateCanBeTheLast) {
  StartWithGates(1);
  Tap("DoneBtn");
  EXPECT_EQ(closedGates, std::vector{ClosedGate::Language});
}

TEST_F(Gates, AFirstStartWithoutThemClosesThemForGood) {
  StartWithGates(0);
  StartWithGates(3);
  EXPECT_EQ(closedGates, std::vector{ClosedGate::None});
}

class Popups : public StartupTest {
 protected:
  void SetUp() override {
    LaunchWith();
    PassSplash();
  }
};

TEST_F(Popups, RatingOpensUntilAnsweredAndOnlyFourStarsLeadToTheReview) {
  ASSERT_TRUE(Manager().showRate());
  TapWhenReady("PopupRate/star5");
  // Closing is not an answer: the popup may open again, and the star picked before is forgotten.
  Tap("PopupRate/closeButton");
  ASSERT_TRUE(Manager().showRate());
  EXPECT_FALSE(IsVisible("PopupRate/lit"));

  for (const auto& [star, reviews] : {std::pair{"star3", 0}, {"star4", 1}}) {
    // An answer stops the popup for good, so each round must first delete the key.
    Prefs().DeleteKey("is_show_rate");
    Manager().showRate();
    TapWhenReady(star);
    Tap("PopupRate/Rate");
    EXPECT_EQ(DeviceStandIn::Get().reviewRequests, reviews);
    EXPECT_FALSE(Manager().showRate());
  }

  // Entries match as whole numbers: 2 is not found inside 22.
  Prefs().SetString("mem_lv_showrate", "4,22");
  EXPECT_TRUE(SDKManager::isShowRate(22));
  EXPECT_FALSE(SDKManager::isShowRate(2));
}

TEST_F(Popups, OnlyANewPlayerMayGoOnWithoutANetwork) {
  Platform::Current().reachability = NetworkReachability::NotReachable;
  EXPECT_TRUE(Manager().checkConnection("", ""));
  // With no play count saved the check passes offline; with 10 it fails and opens the popup.
  Prefs().SetInt("mem_gl_count_play", 10);
  EXPECT_FALSE(Manager().checkConnection("Oops", "No network here"));
  Wait(0.5f);
  EXPECT_EQ(TextOf("PopupNotConnection/msgtxt"), "No network here");
  EXPECT_NE(TextOf("PopupNotConnection").find("Warning!"), std::string::npos);
  Tap("PopupNotConnection/okButton");
  EXPECT_FALSE(IsVisible("PopupNotConnection"));

  Manager().showNotSupportIAP();
  TapWhenReady("PopupNotSupportIAP/closeButton");
  EXPECT_FALSE(IsVisible("PopupNotSupportIAP"));
}

}  // namespace
}  // namespace plumfall
