#include <array>
#include <functional>
#include <tuple>

#include "base/calendar.h"
#include "core/storage/save_load_util.h"
#include "events_test.h"

namespace plumfall {
namespace {

constexpr int kStartLevel = 10;
constexpr int kPlayer = 2;
constexpr int kGoal = kStartLevel + EventRaceManager::kNumOfLevelRace;

class RaceEvent : public EventsTest {
 protected:
  // Joins at level 10 with these speeds for the four simulated racers, in track order: the same both ways, or the
  // speeds while the game runs and then those for the time away.
  void Join(std::vector<float> speeds = {1, 1, 1, 1}) { Join(speeds, speeds); }
  void Join(std::vector<float> online, std::vector<float> offline) {
    Start();
    SetPlayerLevel(kStartLevel);
    Race().StartJoinEvent();
    online.insert(online.begin() + kPlayer, 1);
    offline.insert(offline.begin() + kPlayer, 1);
    for (size_t i = 0; i < online.size(); ++i) {
      Racer(static_cast<int>(i)).speedPlayRateOnline = online[i];
      Racer(static_cast<int>(i)).speedPlayRateOffline = offline[i];
    }
    Race().SaveData();
  }

  // The game closed for that long.
  void Reopen(double minutes) {
    Quit();
    PassMinutes(minutes);
    Start();
  }

  // Ends the run as a kill does, for the race: the next start finds its file as the last update stored it.
  void Kill() {
    const std::optional<DataEventRace> stored = SaveLoadUtil::LoadData<DataEventRace>(kRaceRules.fileName, true);
    Quit();
    ASSERT_TRUE(stored && SaveLoadUtil::SaveData(*stored, kRaceRules.fileName, true));
  }

  void Minimise(double minutes) {
    Stage::Get().SetPaused(true);
    PassMinutes(minutes);
    Stage::Get().SetPaused(false);
    RunFrame();
  }

  // Sets the device's clock back: the steady clock stays.
  void SetClockBack(double hours) { platform.Time().ShiftWallClock(-hours * 3600); }

  // The game running for that long, which is also the update timer's period.
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      platform.Time().Advance(15 * 60);
      RunSeconds(15 * 60);
    }
  }

  // Only the live adventure level: the player's record keeps the level it took at start-up.
  static void SetPlayerLevel(int level) { DataManager::SetLevel(level); }
  static DataUserEventRace& Racer(int index) { return Race().DataEvent().userEvents.at(index); }
  static int Gained(int index) { return Racer(index).Level() - kStartLevel; }
  static ERaceFinish Finish() { return Race().DataEvent().Finish(); }
  static void PlaceAtGoalMinus(int index, int levels) { Racer(index).dataUser.game_info.level = kGoal - levels; }
};

TEST_F(RaceEvent, AFreshInstallHasNoRaceAndTheJoinSeatsThePlayerInTheMiddle) {
  Start();
  EXPECT_FALSE(Race().IsJoinEvent());
  EXPECT_EQ(Race().GetRanking(), -1);
  EXPECT_EQ(Race().GetGiftRanking().size(), 3u);

  SetPlayerLevel(kStartLevel);
  Race().StartJoinEvent();
  Restart();
  ASSERT_TRUE(Race().IsJoinEvent());
  ASSERT_EQ(Race().DataEvent().userEvents.size(), 5u);
  EXPECT_EQ(Racer(kPlayer).dataUser.player_uuid, User().player_uuid);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Racer(i).Level(), kStartLevel) << i;
  EXPECT_NE(Racer(0).dataUser.player_uuid, Racer(1).dataUser.player_uuid);
}

TEST_F(RaceEvent, TimeWithTheGameClosedMovesRacersAtTheirOfflineSpeed) {
  Join({1, 0.2f, 0.5f, 0.9f});
  Reopen(120);
  EXPECT_EQ(Gained(0), 4);
  EXPECT_EQ(Gained(1), 0);
  EXPECT_EQ(Gained(3), 2);
  EXPECT_EQ(Gained(4), 3);
  EXPECT_EQ(Gained(kPlayer), 0);
}

// A minimised window runs no frames, as a closed game does, and comes back to the same race.
TEST_F(RaceEvent, TimeWithTheWindowAwayMovesRacersAsTimeWithTheGameClosed) {
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"restored", [&] { Minimise(120); }},
      {"restarted", [&] { Reopen(120); }},
  };
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    Join({1, 0.2f, 0.5f, 0.9f});
    pass();
    EXPECT_EQ(Gained(0), 4);
    EXPECT_EQ(Gained(1), 0);
    EXPECT_EQ(Gained(3), 2);
    EXPECT_EQ(Gained(4), 3);
    Race().ClearDataEvent();
    Quit();
  }
}

TEST_F(RaceEvent, WhileTheGameRunsEachTickMovesRacersAndTheRestCountsTowardsTheNextLevel) {
  Join({1, 0.9f, 0.2f, 0.2f});
  Tick();
  EXPECT_EQ(Gained(0), 1);
  EXPECT_EQ(Gained(1), 0);
  Tick();
  EXPECT_EQ(Gained(0), 2);
  EXPECT_EQ(Gained(1), 1);
  Tick();
  EXPECT_EQ(Gained(1), 2) << "2,700 s at 1,000 s a level";
  Tick(7);
  EXPECT_EQ(Gained(1), 9);
  EXPECT_EQ(Gained(3), 2);
}

// The time with frames counts at the online speeds, and the time with none at the offline speeds, however the game
// stops and starts between them: 25 minutes of play, a tick after 15 of them, then 95 minutes away.
TEST_F(RaceEvent, TimeWithFramesCountsAtTheOnlineSpeedAndTimeWithoutAtTheOffline) {
  struct Moment {
    const char* name;
    std::function<void()> pass;
    std::array<int, 4> gained;
  };
  // Seconds per level, online and offline: 900 and 9,000; 4,500 and 1,800; 1,000 and 3,600; 900 and 1,800.
  const std::vector<float> online{1, 0.2f, 0.9f, 1};
  const std::vector<float> offline{0.2f, 1, 0.5f, 1};
  const auto play = [&] {
    Tick();
    platform.Time().Advance(10 * 60);
    RunFrame();
  };
  const Moment moments[] = {
      {"open", [&] { Tick(8); }, {8, 1, 7, 8}},
      {"minimised",
       [&] {
         play();
         Minimise(95);
       },
       {2, 3, 3, 4}},
      // A sleep of the machine: the window is heard going away and coming back only as the first frame after comes.
      {"slept",
       [&] {
         play();
         PassMinutes(95);
         Stage::Get().SetPaused(true);
         Stage::Get().SetPaused(false);
         RunFrame();
       },
       {2, 3, 3, 4}},
      {"restarted",
       [&] {
         play();
         Reopen(95);
       },
       {2, 3, 3, 4}},
      // The game cannot know when it was killed: the play since the tick counts as time away.
      {"killed",
       [&] {
         play();
         Kill();
         PassMinutes(95);
         Start();
       },
       {1, 3, 2, 4}},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Join(online, offline);
    moment.pass();
    EXPECT_EQ((std::array{Gained(0), Gained(1), Gained(3), Gained(4)}), moment.gained);
    Race().ClearDataEvent();
    Quit();
  }
}

TEST_F(RaceEvent, TheTimeWithFramesBeforeAJoinIsNoneOfTheRaces) {
  Start();
  platform.Time().Advance(14 * 60);
  RunFrame();
  SetPlayerLevel(kStartLevel);
  Race().StartJoinEvent();
  for (DataUserEventRace& racer : Race().DataEvent().userEvents) racer.speedPlayRateOnline = 1;
  platform.Time().Advance(8 * 60);
  RunFrame();
  Minimise(0);
  EXPECT_EQ(Gained(0), 0);
}

TEST_F(RaceEvent, ThePlayerWhoFinishesFirstWinsWhenTheThirdRacerArrives) {
  Join({1, 1, 0.2f, 0.2f});
  PlaceAtGoalMinus(0, 2);
  PlaceAtGoalMinus(1, 2);
  SetPlayerLevel(kGoal);
  Tick();
  const int64_t playerFinish = Racer(kPlayer).timeComplete;
  EXPECT_GT(playerFinish, 0);
  EXPECT_EQ(Race().GetRanking(), 0);
  EXPECT_EQ(Finish(), ERaceFinish::Running);
  Tick();
  EXPECT_EQ(Finish(), ERaceFinish::Won);
  EXPECT_EQ(Race().GetRanking(), 0);
  EXPECT_EQ(Racer(kPlayer).timeComplete, playerFinish);
  // The two who arrived together may stand either way round.
  EXPECT_EQ(Race().DataEvent().listIdxUserComplete.size(), 3u);
}

TEST_F(RaceEvent, AfterThreeOthersFinishThePlayerLosesOrTimesOut) {
  for (const bool playerFinishes : {true, false}) {
    Join({1, 1, 1, 0.2f});
    for (int racer : {0, 1, 3}) PlaceAtGoalMinus(racer, 1);
    Tick();
    EXPECT_EQ(Finish(), ERaceFinish::Running);
    EXPECT_EQ(Race().GetRanking(), -1);
    if (playerFinishes) {
      SetPlayerLevel(kGoal);
      Tick();
      EXPECT_EQ(Finish(), ERaceFinish::Lost);
      EXPECT_EQ(Race().GetRanking(), 3);
    } else {
      Reopen(4 * 60);
      EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
    }
    Quit();
  }
}

// However the four hours pass, the race is decided in the first frame after them.
TEST_F(RaceEvent, ARaceThatEndsWhileTheWindowIsAwayIsDecidedWhenItComesBack) {
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"open", [&] { Tick(17); }},
      {"restored",
       [&] {
         platform.Time().Advance(4 * 3600 + 1);
         RunFrame();
       }},
      {"restarted", [&] { Reopen(4 * 60 + 0.1); }},
  };
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    Join({0.2f, 0.2f, 0.2f, 0.2f});
    pass();
    EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
    Race().ClearDataEvent();
    Quit();
  }
}

// The race is decided in the first frame after its end, whether the game ran across it or starts after it, so that no
// level that the player makes after it counts, where a running game waited for its next tick.
TEST_F(RaceEvent, ARaceIsDecidedInTheFirstFrameAfterItsEnd) {
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"open",
       [&] {
         platform.Time().Advance(5 * 60);
         RunFrame();
       }},
      {"restarted", [&] { Reopen(5); }},
  };
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    Join({1, 1, 0.2f, 0.2f});
    PlaceAtGoalMinus(0, 1);
    PlaceAtGoalMinus(1, 1);
    Tick(16);
    ASSERT_EQ(Finish(), ERaceFinish::Running) << "the four hours have just passed";
    pass();
    EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
    SetPlayerLevel(kGoal);
    Tick();
    EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
    EXPECT_EQ(Race().GetRanking(), -1);
    Race().ClearDataEvent();
    Quit();
  }
}

TEST_F(RaceEvent, ARaceJoinedAfterADecidedOneMovesWhileTheGameRuns) {
  Join();
  Reopen(4 * 60 + 1);
  ASSERT_EQ(Finish(), ERaceFinish::TimedOut);
  Race().StartJoinEvent();
  for (DataUserEventRace& racer : Race().DataEvent().userEvents) racer.speedPlayRateOnline = 1;
  Tick();
  EXPECT_EQ(Gained(0), 1);
}

TEST_F(RaceEvent, TheRaceIsOverOnlyAfterItsLastMillisecond) {
  Join({0.2f, 0.2f, 0.2f, 0.2f});
  const int64_t joined = Race().DataEvent().timeStartJoin;
  Quit();
  platform.Time().SetNowMs(joined + 4 * kMsPerHour);
  Start();
  EXPECT_EQ(Finish(), ERaceFinish::Running);
  Reopen(0.001);
  EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
  Tick();
  EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
}

// However late the game looks, the racers count no time after the race's end, so that its result is that of its end.
TEST_F(RaceEvent, ARaceFoundOverLateCountsNoTimeAfterItsEnd) {
  Join({0.2f, 0.2f, 0.2f, 0.2f}, {1, 1, 1, 1});
  Tick(15);
  ASSERT_EQ(Gained(0), 3);
  Reopen(24 * 60);
  EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
  EXPECT_EQ(Gained(0), 3) << "the quarter of an hour left at the quit is half a level away";
}

// A clock set back leaves the racers' stamps and the join ahead of it. Each starts its period again from the first
// look after, so that the racers move on at once and the race ends four hours after that look, where it would have
// lasted for as long as the clock went back.
TEST_F(RaceEvent, AClockSetBackStartsTheRacersStepsAndTheRaceAgainFromNow) {
  const std::tuple<const char*, std::function<void()>, int> moments[] = {
      // The first tick after finds the stamps ahead and starts them again; the second gives a level.
      {"open", [&] { Tick(2); }, 1},
      {"minimised", [&] { Minimise(30); }, 1},
      {"restarted", [&] { Reopen(30); }, 1},
  };
  for (const auto& [moment, pass, gained] : moments) {
    SCOPED_TRACE(moment);
    Join();
    Tick(4);
    SetClockBack(24);
    pass();
    EXPECT_EQ(Gained(0), 4 + gained);
    Reopen(3 * 60);
    EXPECT_EQ(Finish(), ERaceFinish::Running) << "it does not end before its four hours";
    Reopen(60);
    EXPECT_EQ(Finish(), ERaceFinish::TimedOut);
    Race().ClearDataEvent();
    Quit();
  }
}

TEST_F(RaceEvent, AFinishAfterTheClockWasSetBackComesAfterTheFinishesBeforeIt) {
  Join({1, 0.2f, 0.2f, 0.2f});
  PlaceAtGoalMinus(0, 1);
  Tick();
  ASSERT_TRUE(Racer(0).HasFinished());
  SetClockBack(24);
  SetPlayerLevel(kGoal);
  Tick();
  EXPECT_EQ(Race().GetRanking(), 1);
}

TEST_F(RaceEvent, OnTheFirstLevelOnlyTheSlowestRacerStaysBehind) {
  Join();
  for (int i = 0; i < 5; ++i) Racer(i).winRate = i == 0 ? 0.2f : 0.5f;
  SetPlayerLevel(kStartLevel + 1);
  Race().UpdateEventOnCompleteLevel();
  EXPECT_EQ(Gained(0), 0);
  EXPECT_EQ(Gained(1), 1);
  EXPECT_EQ(Gained(kPlayer), 1);
}

TEST_F(RaceEvent, ClearingEndsTheRaceAndTheSecondDesignRanksByLevel) {
  Join();
  Race().ClearDataEvent();
  Restart();
  EXPECT_FALSE(Race().IsJoinEvent());

  EventRaceManager& second = GameObject::Create("EventRaceManager2").Add<EventRaceManager>(kSecondRaceRules);
  RunFrame();
  EXPECT_EQ(second.GetName(), "EventRaceManager2");
  SetPlayerLevel(kStartLevel);
  second.StartJoinEvent();
  EXPECT_EQ(second.GetRanking(), -1);
  DataEventRace& race = second.DataEvent();
  race.userEvents.at(0).dataUser.game_info.level = kGoal + 3;
  race.userEvents.at(kPlayer).dataUser.game_info.level = kGoal;
  race.userEvents.at(kPlayer).timeComplete = Now();
  EXPECT_EQ(second.GetRanking(), 1);
  second.SaveData();
  EXPECT_TRUE(SaveLoadUtil::LoadData<DataEventRace>(kSecondRaceRules.fileName, true).has_value());
}

}  // namespace
}  // namespace plumfall
