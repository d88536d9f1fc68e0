#pragma once
// The rows of the CSV tables that order the levels and set their limits.

#include <cstdint>

namespace plumfall {

class Archive;

struct DB_LevelOrder {
  void Fields(Archive& a);

  // The number that the player sees.
  int Level = 0;
  // The number of the level file.
  int LevelUse = 0;
  // Names the file's folder and its table of limits.
  uint8_t LevelType = 0;
};

// Limits that replace those of a level file.
struct DB_LevelConfig {
  void Fields(Archive& a);

  // Matches LevelUse.
  int level = 0;
  bool hasTime = false;
  // Seconds.
  int requireTime = 0;
  bool hasScore = false;
  int requireScore = 0;
  bool hasMove = false;
  int requireMove = 0;
};

}  // namespace plumfall
