#include "base/format.h"
#include "core/events/game_event.h"
#include "game/data/record_fields.h"
#include "game/menu/daily_reward.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/merge_test.h"

namespace plumfall {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr char kRewardedLeftKey[] = "mem_ads_count_showGift";

// Where the player is when a day goes by unseen.
enum class Moment {
  OnTheMenu,
  InALevel,
  WindowAwayOnTheMenu,
  WindowAwayInALevel,
  AsleepOnTheMenu,
  AsleepInALevel,
  Restart,
  Kill
};

struct Case {
  const char* name;
  Moment moment;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class NewDay : public MergeTest, public testing::WithParamInterface<Case> {
 protected:
  void PlayClassic() {
    TapWhenReady("classicModeButton");
    // A new run opens with the tutorial, a saved one goes on without.
    ASSERT_TRUE(RunUntil([this] { return CanTap("UIClassicTutorial/continueButton") || CanTap("pauseButton"); }));
    if (IsVisible("UIClassicTutorial")) Tap("UIClassicTutorial/continueButton");
    AwaitBoard();
  }

  void BackToMenu() {
    TapWhenReady("pauseButton");
    TapWhenReady("mainMenuButton");
    Await("UIMainMenuScreen");
  }

  void PassADay(Moment moment) {
    switch (moment) {
      case Moment::OnTheMenu:
        WallClock().ShiftWallClock(kDay);
        return Wait(2);
      case Moment::InALevel:
        PlayClassic();
        WallClock().ShiftWallClock(kDay);
        Wait(2);
        return BackToMenu();
      case Moment::WindowAwayOnTheMenu:
        return MinimizeFor(kDay);
      case Moment::WindowAwayInALevel:
        PlayClassic();
        MinimizeFor(kDay);
        return BackToMenu();
      case Moment::AsleepOnTheMenu:
        return SleepFor(kDay);
      case Moment::AsleepInALevel:
        PlayClassic();
        SleepFor(kDay);
        return BackToMenu();
      case Moment::Restart:
        WallClock().ShiftWallClock(kDay);
        Restart();
        return (void)Await("UIMainMenuScreen");
      case Moment::Kill:
        WallClock().ShiftWallClock(kDay);
        Kill();
        Launch();
        return (void)Await("UIMainMenuScreen");
    }
  }
};

// A running game, a window brought back and a fresh start after the same day all begin it as a launch does: the daily
// reward is offered, the day is counted once, the day's rewarded ads are given back and the free tickets start again.
TEST_P(NewDay, BegunWhereverTheDayFindsThePlayer) {
  LaunchInMenu(kAllBoostersLevel);
  const int days = DataManager::DayLogin();
  const int cycleDay = DataManager::DailyLogin();
  Prefs().SetInt(kRewardedLeftKey, 0);
  Prefs().SetInt("free_ticket_count", 2);
  Prefs().SetString("free_ticket_time_check", std::to_string(WallClock().NowMs()));

  PassADay(GetParam().moment);
  // Begun in the very frame that the menu or the window comes back in.
  EXPECT_EQ(DataManager::DayLogin(), days + 1);
  EXPECT_TRUE(IsVisible("DailyRewardPopup"));
  EXPECT_TRUE(IsVisible("claimButton"));
  EXPECT_TRUE(IsVisible(Format("day{}/today", cycleDay + 1)));
  ASSERT_TRUE(AbsIAPManager::Find()->CurrentPopup()) << "the new day's offer";
  EXPECT_EQ(AbsIAPManager::Find()->CurrentPopup()->where, "new_day");
  EXPECT_GT(Prefs().GetInt(kRewardedLeftKey), 0);

  UIManager::Require().HideAllPopup();
  Wait(2);
  EXPECT_EQ(DataManager::DayLogin(), days + 1) << "counted once";
  AwaitQuietMenu();
  Tap("ticketShopButton");
  Wait(1);
  EXPECT_EQ(TextOf("freeDailyTicketObj/detail"), "Free 0/2");
}

INSTANTIATE_TEST_SUITE_P(Moments, NewDay,
                         testing::Values(Case{"OnTheMenu", Moment::OnTheMenu}, Case{"InALevel", Moment::InALevel},
                                         Case{"WindowAwayOnTheMenu", Moment::WindowAwayOnTheMenu},
                                         Case{"WindowAwayInALevel", Moment::WindowAwayInALevel},
                                         Case{"AsleepOnTheMenu", Moment::AsleepOnTheMenu},
                                         Case{"AsleepInALevel", Moment::AsleepInALevel},
                                         Case{"Restart", Moment::Restart}, Case{"Kill", Moment::Kill}),
                         [](const auto& info) { return std::string(info.param.name); });

// The daily reward left open across midnight shows the day that has begun and is claimed for it, once, as a fresh start
// on that day shows and claims it: the day before is not paid on top of it.
class NewDayOverTheReward : public NewDay {};

TEST_P(NewDayOverTheReward, PaysTheNewDayOnly) {
  LaunchInMenu(kAllBoostersLevel);
  const int cycleDay = DataManager::DailyLogin();
  DataManager::SetLastDayRewarded(cycleDay - 1);
  Tap("dailyReward");
  Await("claimButton");

  PassADay(GetParam().moment);
  // It shows the day that has begun, as a start on it does.
  EXPECT_TRUE(IsVisible(Format("day{}/today", cycleDay % 7 + 1)));
  EXPECT_FALSE(IsVisible(Format("day{}/today", cycleDay)));
  TapWhenReady("claimButton");
  TapWhenReady("UITicketReward/panel");
  AwaitGone("UITicketReward");
  UIManager::Require().HideAllPopup();
  Wait(2);
  EXPECT_EQ(DataManager::DailyLogin(), cycleDay % 7 + 1);
  EXPECT_EQ(DataManager::LastDayRewarded(), DataManager::DailyLogin());
  EXPECT_FALSE(DailyRewardPopup::IsClaimable());
  EXPECT_FALSE(IsVisible("claimButton"));
}

// The cycle begins with the first claim, also when that claim is made after a midnight passed over the popup: the
// first day is paid and marked, not the second with the first marked as paid.
TEST_P(NewDayOverTheReward, TheFirstClaimBeginsTheCycle) {
  LaunchInMenu(kAllBoostersLevel);
  DataManager::SetLastDayRewarded(-1);
  Tap("dailyReward");
  Await("claimButton");
  ASSERT_EQ(DataManager::DailyLogin(), 1);
  const int tickets = DataManager::Ticket();

  PassADay(GetParam().moment);
  ASSERT_TRUE(RunUntil([this] { return CanTap("claimButton"); }));
  EXPECT_TRUE(IsVisible("day1/today"));
  EXPECT_FALSE(IsVisible("day1/rewarded"));
  TapWhenReady("claimButton");
  TapWhenReady("UITicketReward/panel");
  AwaitGone("UITicketReward");
  UIManager::Require().HideAllPopup();
  Wait(2);
  EXPECT_EQ(DataManager::LastDayRewarded(), 1);
  EXPECT_EQ(DataManager::DailyLogin(), 1);
  EXPECT_EQ(DataManager::Ticket(),
            tickets + PackagedTable<DailyReward>(DailyReward::kPath).dailiesReward[0].ticketAmount);
}

INSTANTIATE_TEST_SUITE_P(Moments, NewDayOverTheReward,
                         testing::Values(Case{"OnTheMenu", Moment::OnTheMenu},
                                         Case{"WindowAwayOnTheMenu", Moment::WindowAwayOnTheMenu},
                                         Case{"Restart", Moment::Restart}, Case{"Kill", Moment::Kill}),
                         [](const auto& info) { return std::string(info.param.name); });

// How a launch on a new day stops in its splash: the main scene comes in the splash's last frame but one, and the
// next frame ends the splash.
enum class SplashStop { KilledAsTheMainSceneComes, QuitAsTheMainSceneComes, KilledAfterAnEarlierStamp };

struct SplashCase {
  const char* name;
  SplashStop stop;
};

void PrintTo(const SplashCase& c, std::ostream* out) { *out << c.name; }

class NewDayAfterASplash : public MergeTest, public testing::WithParamInterface<SplashCase> {
 protected:
  // Starts the game on the next day and stops it as the case says, before the splash has ended.
  void LaunchAndStopInTheSplash(SplashStop stop) {
    WallClock().ShiftWallClock(kDay);
    LaunchBehindSplash();
    ASSERT_FALSE(IsVisible("UIMainMenuScreen")) << "stopped during the splash";
    if (stop == SplashStop::QuitAsTheMainSceneComes) return Quit();
    if (stop == SplashStop::KilledAfterAnEarlierStamp) {
      // What a launch that stamped the profile as its main scene came, and counted the day only as its splash ended,
      // left when it was killed in between.
      DataManager& data = DataManager::Require();
      data.userData->lastTimeLogin = WallClock().NowMs();
      data.SaveData();
      return Quit();
    }
    Kill();
  }

  // Counts the days begun from the launch to the menu.
  int LaunchCountingDays() {
    Launch();
    int newDays = 0;
    GameEvent::OnNewDay->Connect(nullptr, [&] { ++newDays; });
    Await("UIMainMenuScreen");
    Wait(1);
    return newDays;
  }
};

// Whatever moment a launch on a new day stops in its splash, the next launch begins that day whole, as a launch that
// went on would have: the event, the daily reward, the day's offer and the day's count, once; and a start after it on
// the same day begins nothing again.
TEST_P(NewDayAfterASplash, TheNextLaunchBeginsTheDayWholeAndOnce) {
  LaunchInMenu(kAllBoostersLevel);
  const int days = DataManager::DayLogin();
  const int nextCycleDay = DataManager::DailyLogin() % 7 + 1;
  Quit();
  LaunchAndStopInTheSplash(GetParam().stop);
  if (HasFatalFailure()) return;

  EXPECT_EQ(LaunchCountingDays(), 1);
  EXPECT_EQ(DataManager::DayLogin(), days + 1);
  EXPECT_EQ(DataManager::DailyLogin(), nextCycleDay);
  EXPECT_TRUE(IsVisible("DailyRewardPopup"));
  EXPECT_TRUE(IsVisible(Format("day{}/today", nextCycleDay)));
  ASSERT_TRUE(AbsIAPManager::Find()->CurrentPopup()) << "the new day's offer";
  EXPECT_EQ(AbsIAPManager::Find()->CurrentPopup()->where, "new_day");

  Quit();
  EXPECT_EQ(LaunchCountingDays(), 0);
  EXPECT_EQ(DataManager::DayLogin(), days + 1);
  const auto* offer = AbsIAPManager::Find()->CurrentPopup();
  EXPECT_TRUE(!offer || offer->where != "new_day");
}

INSTANTIATE_TEST_SUITE_P(Stops, NewDayAfterASplash,
                         testing::Values(SplashCase{"KilledAsTheMainSceneComes", SplashStop::KilledAsTheMainSceneComes},
                                         SplashCase{"QuitAsTheMainSceneComes", SplashStop::QuitAsTheMainSceneComes},
                                         SplashCase{"KilledAfterAnEarlierStamp",
                                                    SplashStop::KilledAfterAnEarlierStamp}),
                         [](const auto& info) { return std::string(info.param.name); });

// The daily reward left open across midnight over the day's offer: once it is claimed the offers come as a start on the
// new day shows them, each once, and the one still open counts as the new day's.
TEST_F(NewDay, TheOffersOfADayBegunUnderTheDailyRewardComeOnce) {
  LaunchInMenu(kAllBoostersLevel);
  AbsIAPManager& offers = *AbsIAPManager::Find();
  offers.ActivePack(PackType::SpecialPack);
  offers.ShowPopupPromo(PackType::SpecialPack, LogBuyPack::new_day, false);
  ASSERT_TRUE(offers.CurrentPopup());
  DataManager::SetLastDayRewarded(DataManager::DailyLogin() - 1);
  ShowPopup<DailyRewardPopup>();
  Await("claimButton");

  WallClock().ShiftWallClock(kDay);
  Wait(2);
  TapWhenReady("claimButton");
  TapWhenReady("UITicketReward/panel");
  AwaitGone("UITicketReward");
  std::vector<PackType> shown;
  while (const BasePack* offer = offers.CurrentPopup()) {
    shown.push_back(offer->type);
    TapWhenReady("holdPopupPack/btnClose");
    Wait(1);
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), PackType::SpecialPack);
  std::vector<PackType> once = shown;
  std::ranges::sort(once);
  EXPECT_EQ(std::ranges::adjacent_find(once), once.end()) << "an offer came twice";
}

// The doubled first claim, whose ad pays after a midnight that passed during it, is the cycle's first day too.
TEST_F(NewDay, TheFirstClaimOfAllPaidByAnAdAfterMidnightIsTheCycleFirstDay) {
  LaunchInMenu(kAllBoostersLevel);
  DataManager::SetLastDayRewarded(-1);
  Tap("dailyReward");
  // The first rewarded ad is loaded some seconds after the launch.
  Wait(10);
  const int tickets = DataManager::Ticket();
  TapWhenReady("claimDoubleButton");
  Await("TestAd");
  MinimizeFor(kDay);
  Wait(4);
  TapWhenReady("closeAdButton");
  TapWhenReady("UITicketReward/panel");
  AwaitGone("UITicketReward");
  Wait(2);
  EXPECT_EQ(DataManager::LastDayRewarded(), 1);
  EXPECT_EQ(DataManager::DailyLogin(), 1);
  EXPECT_EQ(DataManager::Ticket(),
            tickets + 2 * PackagedTable<DailyReward>(DailyReward::kPath).dailiesReward[0].ticketAmount);
}

// The day is begun in the menu, so nothing of it comes up over a level; the ad allowance, which the kit keeps, is back
// at once.
TEST_F(NewDay, APlayedLevelIsNotInterruptedButItsAdsAreGivenBack) {
  LaunchInMenu(kAllBoostersLevel);
  const int days = DataManager::DayLogin();
  int newDays = 0;
  GameEvent::OnNewDay->Connect(nullptr, [&] { ++newDays; });
  Prefs().SetInt(kRewardedLeftKey, 0);
  PlayClassic();
  WallClock().ShiftWallClock(kDay);
  Wait(2);
  EXPECT_EQ(newDays, 0);
  EXPECT_EQ(DataManager::DayLogin(), days);
  EXPECT_FALSE(IsVisible("DailyRewardPopup"));
  EXPECT_GT(Prefs().GetInt(kRewardedLeftKey), 0);

  BackToMenu();
  Await("DailyRewardPopup");
  AwaitQuietMenu();
  PlayClassic();
  BackToMenu();
  Wait(2);
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(DataManager::DayLogin(), days + 1);
}

}  // namespace
}  // namespace plumfall
