#pragma once
// A scripted player for the adventure: it opens a level from the menu and plays it by taps, with no revive or bought
// time, until the level is won or lost. The careful player without boosters is the yardstick of the levels' difficulty.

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
  // Boosters used, which only a player with `boosters` does.
  int boosters = 0;
  float seconds = 0;
  // From the first drop to the end, which is what a level's clock counts.
  float playSeconds = 0;
};

struct BotStyle {
  // Drops each fruit at a random x, drawn from the run's seed, instead of aiming.
  bool blind = false;
  // Uses one clear, then one bomb on the highest fruit, by taps on the booster bar when the pile nears the line.
  // A fresh player holds one of each from the levels that unlock them.
  bool boosters = false;
};

// Where to drop the held fruit: where it merges, else low and beside a fruit a little larger, and near what the
// level's goals still ask to clear. `targets` are points of the board worth hitting.
[[nodiscard]] float CarefulAim(const std::vector<Devoz*>& pile, const Devoz& held, Rect box,
                               const std::vector<Vec2>& targets = {});

// Starts the game on an empty data folder with the player at that level, every guide seen, and plays it.
// The game's random source starts from the seed, so a run on a fresh driver is repeatable.
[[nodiscard]] LevelRun PlayLevel(Driver& driver, int level, uint64_t seed, BotStyle style = {});

}  // namespace plumfall
