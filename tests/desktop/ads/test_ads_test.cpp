/*
 * Shows test ads over the menu and checks what the player can tap, what the listener hears and how
 * much room banners take at the foot of the screen. Full-screen ads report to one event list. It
 * starts empty with each test's new fixture but is never cleared within a test, so every
 * comparison covers all events so far.
 */
#include "desktop/ads/test_ads.h"
#include "engine/render/screen.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

using enum TestAdEvent;
using Events = std::vector<TestAdEvent>;

class TestAdsTest : public MenuTest {
 protected:
  void SetUp() override { LaunchInMenu(); }

  bool Show(AdFormat format, float closableAfterSeconds = 0) {
    return TestAds::Get().ShowFullScreen({.network = "test",
                                          .format = format,
                                          .listener = [this](TestAdEvent event) { events.push_back(event); },
                                          .closableAfterSeconds = closableAfterSeconds});
  }

  Events events;
};

TEST_F(TestAdsTest, ARewardedAdIsModalHoldsTimeAndPaysAfterThreeSeconds) {
  Show(AdFormat::Rewarded);
  Await("TestAd");
  const double heldAt = Time::UnscaledNow();
  Wait(2.8f);
  EXPECT_FALSE(CanTap("adventureModeButton"));
  // Even the unscaled clock must stand still while the ad is up.
  EXPECT_EQ(Time::UnscaledNow(), heldAt);
  EXPECT_EQ(events, (Events{Shown, Impression, Paid}));
  // This brings the total to 3.1 seconds, just past the three that earn the reward.
  Wait(0.3f);
  Tap("closeAdButton");
  Wait(0.1f);
  EXPECT_EQ(events, (Events{Shown, Impression, Paid, Rewarded, Dismissed}));
  EXPECT_GT(Time::UnscaledNow(), heldAt);
}

TEST_F(TestAdsTest, ASecondAdLiesOverTheFirstAndBothEnd) {
  Show(AdFormat::Interstitial);
  Show(AdFormat::NativeFull, 2);
  Wait(1);
  // After one second the first ad's button is covered, and the second ad can't be closed until two
  // seconds have passed.
  EXPECT_FALSE(CanTap("closeAdButton"));
  TapWhenReady("closeAdButton#2");
  TapWhenReady("closeAdButton");
  EXPECT_EQ(std::ranges::count(events, Dismissed), 2);
  EXPECT_FALSE(IsVisible("TestAd"));
}

TEST_F(TestAdsTest, AScriptedShowHasOneEndOrNoEvents) {
  // Fail has to come last, because its ShowFailed event would stay in the list and spoil the
  // comparison for the other outcomes.
  for (const ShowOutcome outcome : {ShowOutcome::Refuse, ShowOutcome::Stall, ShowOutcome::Fail}) {
    TestAds::Get().Script("test").show = outcome;
    EXPECT_EQ(Show(AdFormat::Interstitial), outcome != ShowOutcome::Refuse);
    Wait(0.1f);
    EXPECT_EQ(events, outcome == ShowOutcome::Fail ? Events{ShowFailed} : Events{});
  }
}

TEST_F(TestAdsTest, BannersStandBelowThePlayAreaAndGiveItBack) {
  const auto isBelowPlayArea = [this] {
    // The canvas is centred on 0 with y pointing up, so a height of 1920 ends at -960, and the
    // card's top edge may not be above that.
    return Await("TestBanner/card").WorldRect().max.y <= -Screen::CanvasSize().y / 2;
  };
  EXPECT_TRUE(isBelowPlayArea());
  const float slim = Screen::FootReserve();

  AdsHelper::Instance()->adsAdmobMy->showCollapseBanner("cl_default", AD_BANNER_POS::BOTTOM, 0, 0, 0, {});
  Await("closeAdButton");
  EXPECT_TRUE(isBelowPlayArea());
  EXPECT_TRUE(CanTap("shopTab"));
  Tap("closeAdButton");
  Wait(1);
  EXPECT_EQ(Screen::FootReserve(), slim);

  AdsHelper::setRemoveAds(ad_removal::kForGood);
  Wait(1);
  EXPECT_EQ(Screen::FootReserve(), 0);
}

}  // namespace
}  // namespace plumfall
