#pragma once
// What a level allows and asks for besides its goals.

#include <optional>

#include "game/data/level_data.h"
#include "game/data/level_tables.h"

namespace plumfall {

// Each is absent where the level has no such limit.
struct LevelLimits {
  // The configuration table's row, if there is one, overrides the level's record in all but the score to be reached.
  [[nodiscard]] static LevelLimits Of(const LevelData& level, const std::optional<DB_LevelConfig>& row);

  std::optional<int> moves;
  std::optional<float> seconds;
  std::optional<int> score;
};

}  // namespace plumfall
