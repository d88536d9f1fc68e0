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

struct ClassicDataSave {
  void Fields(Archive& a);

  std::vector<DevozData> listDevozData;
  // Always empty.
  std::vector<DevozType> devozTypes;
  int score = 0;
  bool revived = false;
};

}  // namespace plumfall
