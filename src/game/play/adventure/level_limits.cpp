/*
 * Takes both the switch and the amount of a limit from the row if there is one, so a row without
 * moves removes the level's own count.
 */
#include "game/play/adventure/level_limits.h"

namespace plumfall {

LevelLimits LevelLimits::Of(const LevelData& level, const std::optional<DB_LevelConfig>& row) {
  LevelLimits limits;
  if (row ? row->hasMove : level.hasMoveCount) limits.moves = row ? row->requireMove : level.moveAmount;
  if (row ? row->hasTime : level.timeCount) {
    limits.seconds = static_cast<float>(row ? row->requireTime : level.timeRemaining);
  }
  // The row can switch the score on or off, but the number comes from the level.
  if (row ? row->hasScore : level.hasScoreCount) limits.score = level.scoreRemaining;
  return limits;
}

}  // namespace plumfall
