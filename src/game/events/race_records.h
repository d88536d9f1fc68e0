#pragma once
// The saved race: when the player joined, at which level, how it ended, and the five racers on the track.

#include <cstdint>
#include <vector>

#include "core/resources/data_resource.h"
#include "game/data/data_user.h"

namespace plumfall {

class Archive;

enum class ERaceFinish { Running = 0, Lost = 1, Won = 2, TimedOut = 3 };

struct DataUserEventRace {
  void Fields(Archive& a);
  [[nodiscard]] bool HasFinished() const { return timeComplete > 0; }
  [[nodiscard]] int Level() const { return dataUser.game_info.level; }

  DataUser dataUser;
  int lastViewLevel = 0;
  // UTC milliseconds of the update in which the racer reached the goal; 0 while it has not.
  int64_t timeComplete = 0;
  int64_t timeUpdateLevel = 0;
  float winRate = 0;
  float speedPlayRateOffline = 1;
  float speedPlayRateOnline = 1;
};

struct DataEventRace {
  void Fields(Archive& a);
  [[nodiscard]] bool IsJoined() const { return timeStartJoin > 0; }
  [[nodiscard]] ERaceFinish Finish() const { return static_cast<ERaceFinish>(stateFinish); }

  // UTC milliseconds; 0 while no race is joined.
  int64_t timeStartJoin = 0;
  int startLevel = 0;
  int stateFinish = 0;
  bool isClaimGift = false;
  bool isVisualFindUser = false;
  std::vector<DataUserEventRace> userEvents;
  // Indices into `userEvents`, in finishing order.
  std::vector<int> listIdxUserComplete;
};

}  // namespace plumfall
