#include "ads_fixture.h"
#include "kit/ads/manager/remove_ads.h"

namespace plumfall {
namespace {

constexpr auto kUpright = App_Open_ad_Orien::Orien_Portraid;

class BannerAds : public AdsTest {
 protected:
  void SetUp() override {
    Launch();
    Ads().onAdsInitSuc();
  }

  static void Show(int flagCollapse = 0, int level = 5) {
    Ads().showBanner("break1", AD_BANNER_POS::BOTTOM, kUpright, flagCollapse, 0, 0, 0, 1, level);
  }

  // Asks that many seconds after the last request.
  bool ShowCollapsible(int level, double seconds = 6) {
    Pass(seconds);
    return Ads().showBannerCollapse("menu", AD_BANNER_POS::BOTTOM, kUpright, 0, 0, 0, 1, level);
  }
};

TEST_F(BannerAds, AnEarlyRequestWaitsForTheNetworksForSevenSecondsAtMost) {
  Reset();
  Launch();
  Show();
  RunSeconds(5.5f);
  EXPECT_TRUE(journal.empty());
  RunSeconds(1);
  EXPECT_EQ(journal, Lines{"0 show bnnt"});
  EXPECT_EQ(Net(0).lastPlacement, "bn_break1");
}

TEST_F(BannerAds, AFailureHandsOverUntilTheOrderIsUsedUpOrTheBannerIsHidden) {
  Rules().parSerStepBN("cir:3,60#re:0");
  Ads().reinit();
  Show();
  Net(3).loadAnswer = Net(60).loadAnswer = Net(0).loadAnswer = AD_LOAD_FAIL;
  Show();
  EXPECT_EQ(TakeJournal(), (Lines{"3 show banner", "60 show banner", "3 show banner", "0 show bnnt"}));
  EXPECT_EQ(events.count("ErrShowBanner"), 1u);

  Net(60).loadAnswer.reset();
  Show();
  Ads().hideBanner(0, false);
  Report(Net(60).lastCallback, AD_LOAD_FAIL);
  EXPECT_EQ(journal, Lines{"60 show banner"});
}

TEST_F(BannerAds, BuyingTheRemovalTakesTheBannerDownForGood) {
  Show();
  AdsHelper::setRemoveAds(ad_removal::kForGood);
  Show();
  EXPECT_FALSE(ShowCollapsible(5));
  EXPECT_FALSE(Net(0).isBannerUp);
}

// The banner that the game asked for comes back as an ad-free day ends, whether it was up at the purchase or asked for
// during the removal; one that a screen hid since, or a screen's collapsible form, stays down.
TEST_F(BannerAds, TheAskedForBannerComesBackAsATimedRemovalEnds) {
  const struct {
    const char* name;
    Action act;
    bool isUp;
  } cases[] = {
      {"up at the purchase", [] { Show(), AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0); }, true},
      {"asked for during it", [] { AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0), Show(); }, true},
      {"hidden since", [] { Show(), AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0), Ads().hideBanner(0, false); },
       false},
      {"a collapsible form", [] { AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0), Show(1); }, false},
      {"removed for good too",
       [] {
         Show(), AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0), AdsHelper::setRemoveAds(ad_removal::kForGood);
       },
       false},
  };
  for (const auto& [name, act, isUp] : cases) {
    Reset();
    Launch();
    Ads().onAdsInitSuc();
    act();
    RunFrame();
    EXPECT_FALSE(Net(0).isBannerUp) << name;
    Clear();
    RemoveAds::EndTimedRemoval();
    EXPECT_EQ(Net(0).isBannerUp, isUp) << name;
    EXPECT_EQ(journal, isUp ? Lines{"0 show bnnt"} : Lines{}) << name;
  }
}

TEST_F(BannerAds, TheWatchdogAsksAgainOnlyWhileNoBannerHasEverLoaded) {
  Show();
  RunSeconds(5);
  Ads().onBannerLoadFail(0);
  RunSeconds(34);
  EXPECT_EQ(journal.size(), 1u);
  RunSeconds(2);
  EXPECT_EQ(journal.size(), 2u);
  Ads().onBannerLoadOk(0);
  Ads().onBannerLoadFail(0);
  RunSeconds(60);
  EXPECT_EQ(journal.size(), 2u);
}

// A removal ends the watch; a banner that comes back as a timed removal ends later in the run is watched again, as
// at a start.
TEST_F(BannerAds, TheWatchdogWatchesABannerThatComesBackAfterATimedRemoval) {
  Show();
  AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0);
  RunSeconds(25);
  Clear();
  RemoveAds::EndTimedRemoval();
  ASSERT_EQ(journal, Lines{"0 show bnnt"});
  RunSeconds(5);
  Ads().onBannerLoadFail(0);
  RunSeconds(36);
  EXPECT_EQ(journal.size(), 2u) << "the failed banner is asked for again";
}

// The twenty seconds before the retry run on the steady clock: a clock set back an hour holds it back no longer.
TEST_F(BannerAds, AClockSetBackHoldsTheWatchdogsRetryBackNoLongerThanItsSpacing) {
  Show();
  RunSeconds(5);
  Ads().onBannerLoadFail(0);
  platform.Time().ShiftWallClock(-3600);
  RunSeconds(34);
  EXPECT_EQ(journal.size(), 1u);
  RunSeconds(2);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(BannerAds, TheNativeCollapsibleStandsInFromItsLevelWhileTheBannerLoads) {
  Net(0).ready = {"ntcl"};
  Ads().parserConfigAdsPlacement(R"({"cl_break1": {"lv": 10}})");
  Show(1, 9);
  EXPECT_EQ(TakeJournal(), Lines{"0 show bnnt"});
  Show(1, 10);
  EXPECT_EQ(TakeJournal(), (Lines{"0 show ntcl", "0 load bnnt"}));
  EXPECT_EQ(Ads().banner.statusShowBannerAfterCloseNtCl, 1);
}

TEST_F(BannerAds, TheCollapsibleIsRationedAndTheStandardBannerTakesItsPlace) {
  Net(0).ready = {"cl"};
  Ads().parserConfigAdsPlacement(R"({"cl_menu": {"lv": 5, "num": 1, "apply_interval": 1}})");
  Rules().parserIntervalnumoverShow("1,5,9;9,10,2", false);
  const struct {
    int level;
    double seconds;
    bool isShown;
  } requests[] = {{4, 6, false}, {5, 6, true},  {5, 3, false}, {5, 6, true}, {5, 6, false},
                  {6, 6, true},  {9, 6, false}, {9, 6, true},  {10, 6, true}};
  for (const auto& [level, seconds, isShown] : requests) {
    EXPECT_EQ(ShowCollapsible(level, seconds), isShown) << "level " << level;
    EXPECT_EQ(Net(0).isBannerUp, !isShown) << "level " << level;
  }
}

// The five seconds between two collapsibles run on the steady clock: a clock set back an hour holds none back.
TEST_F(BannerAds, AClockSetBackHoldsTheCollapsibleBackNoLongerThanItsSpacing) {
  Net(0).ready = {"cl"};
  Ads().parserConfigAdsPlacement(R"({"cl_menu": {"lv": 5, "num": 9}})");
  EXPECT_TRUE(ShowCollapsible(5));
  platform.Time().ShiftWallClock(-3600);
  EXPECT_FALSE(ShowCollapsible(5, 4));
  EXPECT_TRUE(ShowCollapsible(5, 2));
}

TEST_F(BannerAds, TheStandardBannerFillsInUntilTheCollapsibleHasLoaded) {
  EXPECT_TRUE(ShowCollapsible(5));
  EXPECT_TRUE(Net(0).isBannerUp);
  Net(0).collapsibleCallback(AD_LOAD_OK);
  EXPECT_FALSE(Net(0).isBannerUp);
  Clear();
  Net(0).collapsibleCallback(AD_LOAD_FAIL);
  Net(0).collapsibleCallback(AD_LOAD_FAIL);
  EXPECT_EQ(journal, Lines{"0 show bnnt"});
}

}  // namespace
}  // namespace plumfall
