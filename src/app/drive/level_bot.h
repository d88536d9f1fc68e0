#pragma once
// A scripted player for the adventure: it opens a level from the menu and plays it by taps above the box, with no
// booster, revive or bought time, until the level is won or lost.

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace plumfall {

class Devoz;
class Driver;

struct LevelRun {
  // False for a level of another mode, which the bot leaves alone.
  bool merge = true;
  bool won = false;
  int drops = 0;
  float seconds = 0;
};

// Where to drop the held fruit: where it merges, else low and beside a fruit a little larger, and near what the
// level's goals still ask to clear. `targets` are points of the board worth hitting.
[[nodiscard]] float CarefulAim(const std::vector<Devoz*>& pile, const Devoz& held, Rect box,
                               const std::vector<Vec2>& targets = {});

// Starts the game on an empty data folder with the player at that level, every guide seen, and plays it.
// The game's random source starts from the seed.
[[nodiscard]] LevelRun PlayLevel(Driver& driver, int level, uint64_t seed);

}  // namespace plumfall
