#include "game/data/game_status.h"
#include "game/data/wallet.h"
#include "game/events/event_race_manager.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

// A machine's sleep stops the frames as a minimised window does, but tells the game nothing. Its first frame back is
// heard as a return from the background, so the game comes back to what a restored window and a start give.
class ASleep : public MenuTest {
 protected:
  enum class Moment { Minimised, Slept, Restarted };

  void LetPass(Moment moment, double seconds) {
    switch (moment) {
      case Moment::Minimised:
        return MinimizeFor(seconds);
      case Moment::Slept:
        return SleepFor(seconds);
      case Moment::Restarted:
        Quit();
        WallClock().Advance(seconds);
        Launch();
        return AwaitQuietMenu();
    }
  }

  static EventRaceManager& Race() { return *GameStatus::GetManagerComponent<EventRaceManager>(); }

  // The levels that each racer has gained since the join, in track order.
  static std::vector<int> Gains() {
    std::vector<int> gains;
    for (const DataUserEventRace& racer : Race().DataEvent().userEvents) {
      gains.push_back(racer.Level() - Race().DataEvent().startLevel);
    }
    return gains;
  }
};

TEST_F(ASleep, GivesWhatARestoredWindowAndAStartGive) {
  constexpr double kTwoHours = 2 * 3600;
  const std::pair<Moment, const char*> moments[] = {
      {Moment::Minimised, "minimised"}, {Moment::Slept, "slept"}, {Moment::Restarted, "restarted"}};
  LaunchInMenu(10);
  for (const auto& [moment, name] : moments) {
    SCOPED_TRACE(name);
    Race().ClearDataEvent();
    Race().StartJoinEvent();
    for (DataUserEventRace& racer : Race().DataEvent().userEvents) {
      racer.speedPlayRateOffline = 1;
      racer.speedPlayRateOnline = 1;
    }
    Race().SaveData();
    Wallet::DecreaseHeart(Wallet::kFullHearts);
    Wait(1);

    LetPass(moment, kTwoHours);
    // A level every half hour of the time away, where the running game's quarter-hourly tick would give two.
    EXPECT_EQ(Gains(), (std::vector{4, 4, 0, 4, 4}));
    EXPECT_EQ(Wallet::Heart(), 4);
    Wallet::IncreaseHeart(Wallet::kFullHearts);
  }
}

}  // namespace
}  // namespace plumfall
