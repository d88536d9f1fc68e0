#include "base/calendar.h"
#include "base/format.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "game/data/game_status.h"
#include "game/events/event_manager.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

constexpr double kHour = 60 * 60;

// Where the player is while the hours go by.
enum class Moment { Open, Minimised, Restarted, Killed };

struct Case {
  const char* name;
  Moment moment;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TimedEventsOverTime : public MenuTest, public testing::WithParamInterface<Case> {
 protected:
  static EventManager& Events() {
    return dynamic_cast<EventManager&>(*GameStatus::GetManagerComponent<AbsEventManager>());
  }

  // The local events as slot and template: the part of the id after the start.
  static std::vector<std::string> Templates() {
    std::vector<std::string> made;
    for (const DB_Event& event : Events().GetAllDBEvent()) {
      made.push_back(Format("{}:{}", static_cast<int>(event.position),
                            event.id.substr(event.id.find('_', EventManager::kLocalPrefix.size()) + 1)));
    }
    return made;
  }

  // What a start at now makes: today's alternative of each local slot.
  static std::vector<std::string> TodaysTemplates() {
    std::vector<std::string> made;
    const int64_t day = MGTime::GetUtcTime() / kMsPerDay;
    for (const WrapGroupDB_Event& group : Events().allDbEventLocal) {
      for (const DB_Event& pattern : group.data.at(day % group.data.size()).groupData) {
        made.push_back(Format("{}:{}", static_cast<int>(group.type), pattern.id));
      }
    }
    return made;
  }

  // And a second for the fetch's answer, which comes on a later frame.
  void LetPass(Moment moment, double seconds) {
    PassOnly(moment, seconds);
    Wait(1);
  }

  void PassOnly(Moment moment, double seconds) {
    switch (moment) {
      case Moment::Open:
        WallClock().ShiftWallClock(seconds);
        return Wait(1);
      case Moment::Minimised:
        return MinimizeFor(seconds);
      case Moment::Restarted:
        WallClock().ShiftWallClock(seconds);
        return RestartInMenu();
      case Moment::Killed:
        WallClock().ShiftWallClock(seconds);
        return KillAndRestartInMenu();
    }
  }
};

// A game left open, a window restored and a fresh start after the same hours hold the same events: the fetch is asked
// for again once its two hours have passed, and the local events that have ended are replaced by the ones that a start
// at that moment makes, with the player's state in the old ones gone.
TEST_P(TimedEventsOverTime, HoldTheEventsThatAStartAfterTheSameHoursMakes) {
  LaunchInMenu();
  const std::vector<DB_Event> first = Events().GetAllDBEvent();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(Templates(), TodaysTemplates());
  Events().AddProgress(first.at(0).id, 3, true);
  const int64_t firstFetch = EventManager::LastTimeRequestOnline();

  LetPass(GetParam().moment, 2 * kHour + 60);
  EXPECT_GT(EventManager::LastTimeRequestOnline(), firstFetch + 2 * kMsPerHour) << "fetched again";
  EXPECT_EQ(Events().GetAllDBEvent().size(), first.size());
  EXPECT_EQ(Events().GetAllDBEvent().at(0).id, first.at(0).id) << "the running ones are kept";
  EXPECT_EQ(Events().GetProgress(first.at(0).id), 3);

  LetPass(GetParam().moment, 18 * kHour);
  const int64_t seen = MGTime::GetUtcTime();
  EXPECT_EQ(Templates(), TodaysTemplates());
  for (const DB_Event& event : Events().GetAllDBEvent()) {
    EXPECT_GT(event.startTime, seen - 10 * kMsPerSecond) << event.id << " begins as the hours are seen";
    EXPECT_EQ(event.status, EEventStatus::Active) << event.id;
  }
  EXPECT_EQ(Events().GetProgress(first.at(0).id), 0);
  EXPECT_FALSE(SaveLoadUtil::LoadData<DataEventUser>(EventManager::UserFileName(first.at(0).id)));
}

INSTANTIATE_TEST_SUITE_P(Moments, TimedEventsOverTime,
                         testing::Values(Case{"Open", Moment::Open}, Case{"Minimised", Moment::Minimised},
                                         Case{"Restarted", Moment::Restarted}, Case{"Killed", Moment::Killed}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumfall
