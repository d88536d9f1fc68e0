#pragma once
// The classic board as it is stored between launches.

#include <vector>

#include "base/math.h"
#include "game/data/game_types.h"

namespace plumfall {

class Archive;

struct DevozData {
  void Fields(Archive& a);

  DevozType type = DevozType::Size1;
  Vec3 position;
};

// How near its end a stored run was.
enum class ClassicRunEnd {
  Playing,
  // Lost, with the continue on offer.
  Offered,
  // Lost for good: its fruits pop and the lose screen follows.
  Over,
};

struct ClassicDataSave {
  void Fields(Archive& a);

  std::vector<DevozData> listDevozData;
  // Always empty.
  std::vector<DevozType> devozTypes;
  int score = 0;
  bool revived = false;
  ClassicRunEnd runEnd = ClassicRunEnd::Playing;
  // The best score from before the run began, which the run's own score has been raising since; -1 where a board
  // stored before this field was kept does not say.
  int bestAtStart = -1;
};

}  // namespace plumfall
