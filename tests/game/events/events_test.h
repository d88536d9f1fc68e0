#pragma once
// A fixture with the game's data managers, the race and the timed-event managers, facing a loopback backend.

#include "core/time/mg_time.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/events/event_manager.h"
#include "game/events/event_race_manager.h"
#include "game/events/events_template.h"
#include "support/network_test.h"

namespace plumfall {

class EventsTest : public NetworkTest {
 protected:
  static constexpr const char* kListPath = "/api/event/list";

  void Start() {
    Connect([](GameObject& managers) { AddEventManagers(managers); });
    Settle();
    RunFrame();
  }

  void Restart() {
    Quit();
    Start();
  }

  // Moves the wall clock and runs the frames of that time.
  void Pass(float seconds) {
    RunSeconds(seconds);
    platform.Time().Advance(seconds);
    Settle();
    RunFrame();
  }

  static int64_t Now() { return MGTime::GetUtcTime(); }
  static EventManager& Events() {
    return dynamic_cast<EventManager&>(*GameStatus::GetManagerComponent<AbsEventManager>());
  }
  static EventRaceManager& Race() { return *GameStatus::GetManagerComponent<EventRaceManager>(); }
  static DataUser& User() { return Data().DataUserManager().GetDataUser(); }
};

}  // namespace plumfall
