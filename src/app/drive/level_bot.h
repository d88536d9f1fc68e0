#pragma once
// A scripted player for the adventure: it opens a level from the menu and plays it by taps, with no revive or bought
// time, until the level is won or lost. The careful player without boosters is the yardstick of the levels' difficulty.

#include <array>
#include <cstdint>
#include <vector>

#include "base/enum_names.h"
#include "base/math.h"

namespace plumfall {

class Devoz;
class Driver;

// How a run ended that was not won: the pile crossed the line, the moves or the time ran out, or the bot gave up first
// (the level started again, or went on past the longest a level takes).
enum class LevelLoss { kNone, kLine, kMoves, kTime, kStopped };

constexpr auto EnumNames(LevelLoss) {
  return std::to_array<EnumName<LevelLoss>>({{LevelLoss::kNone, "-"},
                                             {LevelLoss::kLine, "line"},
                                             {LevelLoss::kMoves, "moves"},
                                             {LevelLoss::kTime, "time"},
                                             {LevelLoss::kStopped, "stopped"}});
}

struct LevelRun {
  // False for a level that the level order leads to a level of another mode, which the bot leaves alone.
  bool merge = true;
  bool won = false;
  LevelLoss loss = LevelLoss::kNone;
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
// The game's random source starts from the seed, so a run on a fresh driver is repeatable. Throws DriveError, naming
// the level, if a level that is not of another mode never starts.
[[nodiscard]] LevelRun PlayLevel(Driver& driver, int level, uint64_t seed, BotStyle style = {});

}  // namespace plumfall
