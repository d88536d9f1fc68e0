#include "base/format.h"
#include "desktop/device/device_stand_in.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/startup/kit_reports.h"
#include "kit/startup/startup_test.h"

namespace plumfall {
namespace {

using Start = StartupTest;

TEST_F(Start, CountsStartsAndLocalDays) {
  const auto restartAfter = [this](double hours) {
    WallClock().ShiftWallClock(hours * 3600);
    LaunchWith();
    return Manager().flagNewDay();
  };
  // The clock stands at noon in UTC: 22:00 here.
  WallClock().SetUtcOffsetMs(10 * kMsPerHour);
  // The local times are 22:00, 23:00, then 01:00 on the next day, although in UTC it is still
  // 15:00 on the first. Going back 72 hours lands on an earlier date, which does not count as new.
  // All four starts count as sessions.
  EXPECT_TRUE(restartAfter(0));
  EXPECT_EQ(Prefs().GetInt("mem_ver_app_ins"), 18);
  EXPECT_FALSE(restartAfter(1));
  EXPECT_TRUE(restartAfter(2));
  EXPECT_FALSE(restartAfter(-72));
  EXPECT_EQ(Manager().counSessionGame, 4);
}

// The player who leaves the game open overnight has come back as much as one who starts it again.
TEST_F(Start, ALocalDayThatBeginsWhileTheGameRunsIsRetainedOnce) {
  LaunchWith();
  Wait(1);
  int retained = 0;
  // Connected a second after the start, so that a report made by the start itself is not counted.
  // The first day then passes with the game in front, the second while it is minimized.
  KitReports::OnRetention->Connect(nullptr, [&] { ++retained; });
  WallClock().ShiftWallClock(24 * 3600);
  Wait(1);
  EXPECT_EQ(retained, 1);
  EXPECT_TRUE(Manager().flagNewDay());
  MinimizeFor(24 * 3600);
  Wait(1);
  EXPECT_EQ(retained, 2);
}

TEST_F(Start, LogsLevelsAndClosesOneThatTheLastRunLeftOpen) {
  std::vector<std::string> reports;
  // Connecting from this hook puts the handlers in place early enough to hear what the second
  // start reports about the level left open.
  afterStart = [&] {
    KitReports::OnEvent->Connect(nullptr, [&](const std::string& name) {
      if (name.starts_with("level_")) reports.push_back(name);
    });
    KitReports::OnLevel->Connect(nullptr, [&](int, auto&, TypeDif, LevelPassStatus, int seconds, auto& where) {
      reports.push_back(Format("{} {}", where, seconds));
    });
  };
  LaunchWith();
  PassSplash();
  Manager().onPlayGame(12, LevelPassStatus::PlayAgain, "menu", "classic", TypeDif::Hard);
  Wait(3.5f);
  // Level time stands still while the time scale is 0: of 3.5 seconds played and 2 paused, 3 whole
  // seconds are reported.
  Time::SetScale(0);
  Wait(2);
  Manager().onEndGame(LevelPassStatus::WinAgain, "end");
  Manager().onPlayGame(7, LevelPassStatus::Play, "next", "", TypeDif::Easy);
  LaunchWith();
  RunFrame();
  // Level numbers are padded to three digits, and a repeated play or win logs the plain event
  // before the one for the repeat. Level 7 never ends in its own run, so the next start closes it
  // with endother and the place name terminate.
  EXPECT_EQ(reports, (std::vector<std::string>{"level_classic_012_play", "level_classic_012_playagain", "menu 0",
                                               "level_classic_012_win", "level_classic_012_winagain", "end 3",
                                               "level_007_play", "next 0", "level_007_endother", "terminate 0"}));
  EXPECT_EQ(Manager().totalTimePlayGame(), 3);
}

TEST_F(Start, GivesTheDeviceEachVersionOfTheNotificationsOnce) {
  LaunchWith();
  // The table reaches the device some time after the start, so both runs are given just over ten
  // seconds. The second run has the same version and must hand over nothing.
  Wait(10.2f);
  EXPECT_TRUE(DeviceStandIn::Get().notificationTable.starts_with(R"([{"id":1,"hour":12,"minus":30,"repeat":)"));
  LaunchWith();
  Wait(10.2f);
  EXPECT_EQ(DeviceStandIn::Get().notificationTable, "");
}

TEST_F(Start, TheWaitOverlayCountsDownOnlyBeforeAnAd) {
  LaunchWith();
  PassSplash();
  Manager().showWait4ShowFull();
  // The overlay for an ad closes by itself between 1.4 and 1.6 seconds after it opens.
  Wait(1.4f);
  EXPECT_TRUE(IsVisible("PopupShowFirstAds/spinner"));
  Wait(0.2f);
  EXPECT_FALSE(IsVisible("PopupShowFirstAds"));

  Manager().showWaitCommon();
  // Closing the wait for an ad leaves the common overlay alone, and that one has no time limit
  // within these two seconds either.
  Manager().closeWaitShowFull();
  Wait(2);
  EXPECT_TRUE(IsVisible("PopupShowFirstAds"));
  EXPECT_FALSE(IsVisible("PopupShowFirstAds/spinner"));
}

TEST_F(Start, AnAdClickHoldsAppOpenAdsUntilThePlayerIsBack) {
  // The game and the device each hold their own permission, and both must agree.
  const auto isAllowed = [] {
    return GameHelper::Instance()->isAlowShowOpen() && DeviceStandIn::Get().allowsAppOpenAd;
  };
  LaunchWith();
  PassSplash();
  Manager().onClickAd();
  // If the player never leaves the game, the hold runs out between 2.4 and 2.6 seconds after the
  // click.
  Wait(2.4f);
  EXPECT_FALSE(isAllowed());
  Wait(0.2f);
  EXPECT_TRUE(isAllowed());

  Manager().onClickAd();
  // Time spent away does not use up the hold: after three seconds in the background it still lasts
  // between 0.3 and 0.4 seconds from the return.
  Stage::Get().SetPaused(true);
  Wait(3);
  Stage::Get().SetPaused(false);
  Wait(0.3f);
  EXPECT_FALSE(isAllowed());
  Wait(0.1f);
  EXPECT_TRUE(isAllowed());
}

TEST_F(Start, ATouchResumesAGameThatAnAdLeftPaused) {
  LaunchWith();
  PassSplash();
  Manager().PauseForAd();
  Manager().showWaitCommon();
  // A touch right after the pause is ignored, and waiting alone does not resume the game either.
  // The same touch four seconds later restores the time scale and removes the overlay.
  TapAt({540, 900});
  Wait(4);
  EXPECT_EQ(Time::Scale(), 0);
  TapAt({540, 900});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsVisible("PopupShowFirstAds"));
}

class FirstOpen : public StartupTest {
 protected:
  // Leaves the ad to the Java side, which has none until Load.
  void LaunchWaitingFor(int seconds) {
    LaunchWith();
    AdsHelper& ads = *AdsHelper::Instance();
    ads.isNewlogFirtOpen = 0;
    ads.currConfig.OpenAdShowtype = 0;
    ads.currConfig.OpenAdIsShowFirstOpen = 2;
    ads.currConfig.OpenAdTimeWaitShowFirst = seconds;
    DeviceStandIn::Get().presentAppOpenAd = nullptr;
    // A test may launch more than once, and each launch counts its ads from zero.
    shown = 0;
  }

  // Makes an ad available from now on. It reports itself closed within the call that presents it,
  // so the game should be running again straight after.
  void Load() {
    DeviceStandIn::Get().presentAppOpenAd = [this](const Action& onClosed) {
      ++shown;
      onClosed();
    };
  }

  int shown = 0;
};

TEST_F(FirstOpen, WaitsOutTheSplashAndShowsOnce) {
  LaunchWaitingFor(10);
  Load();
  // The ad is ready from the start, but at 1.2 seconds the two-second splash is still up and must
  // hold it back.
  Wait(1.2f);
  EXPECT_EQ(shown, 0);
  Wait(5);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FirstOpen, TakesALateAdOnlyWithinTheWait) {
  // With a wait of 10 seconds, an ad that loads after 5 is shown and one that loads after 11 is
  // dropped.
  for (const auto& [loadsAfter, expected] : {std::pair{5.0f, 1}, {11.0f, 0}}) {
    LaunchWaitingFor(10);
    Wait(loadsAfter);
    Load();
    Wait(0.6f);
    EXPECT_EQ(shown, expected) << loadsAfter;
  }
}

// Always has an interstitial, and leaves it to the test to end it.
class ReadyNetwork : public AdsBase {
 public:
  // Accepts the request and keeps the callback, so the test decides when the ad shows and how it
  // ends.
  bool showFull(const std::string&, bool, float, AdCallBack cb) override {
    report = std::move(cb);
    return true;
  }

  AdCallBack report;

 private:
  std::string getname() const override { return "ready"; }
  void AdsAwake() override {}
  void InitAds() override {}
  void tryLoadBanner(AdPlacementBanner&) override {}
  void loadBanner(const std::string&, AdCallBack) override {}
  bool showBanner(const std::string&, AD_BANNER_POS, int, int, AdCallBack, float, bool) override { return false; }
  void hideBanner() override {}
  void destroyBanner() override {}
  void clearCurrFull(const std::string&) override {}
  void tryLoadFull(AdPlacementFull&) override {}
  void loadFull(const std::string&, AdCallBack) override {}
  void clearCurrGift(const std::string&) override {}
  void tryloadGift(AdPlacementFull&) override {}
  void loadGift(const std::string&, AdCallBack) override {}
  bool showGift(const std::string&, float, AdCallBack) override { return false; }
};

TEST_F(FirstOpen, AnInterstitialPausesTheGameUntilItEnds) {
  for (const AD_State end : {AD_State::AD_CLOSE, AD_State::AD_SHOW_FAIL}) {
    LaunchWaitingFor(0);
    GameObject& object = AdsHelper::Instance()->Object();
    // The network is added to this run's own object, so each round of the loop needs a new one
    // after its launch.
    auto& network = object.Add<ReadyNetwork>();
    AdsHelper::Instance()->adsAdmobMyLower = network;
    AdsHelper::Instance()->isNewlogFirtOpen = 11;
    std::vector<bool> pauses;
    Manager().CBPauseGame = [&](bool paused) { pauses.push_back(paused); };

    PassSplash();
    ASSERT_TRUE(network.report);
    // Showing the ad stops time. Both endings, a close and a failure to show, must start it again,
    // with one pause and one resume passed to the callback.
    network.report(AD_State::AD_SHOW);
    EXPECT_EQ(Time::Scale(), 0);
    network.report(end);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(pauses, (std::vector{true, false}));
  }
}

TEST_F(FirstOpen, NeverShowsOnceAdsAreRemoved) {
  LaunchWaitingFor(10);
  // The ad loads within its wait and the splash is over by the end, so the removal alone is what
  // keeps it from showing.
  AdsHelper::setRemoveAds(ad_removal::kForGood);
  Load();
  Wait(5);
  EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace plumfall
