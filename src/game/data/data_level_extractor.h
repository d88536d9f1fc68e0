#pragma once
// Turns the level number that the player sees into a level to play: number -> order row -> level file and limits.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/app_static.h"
#include "game/data/level_data.h"
#include "game/data/level_tables.h"

namespace plumfall {

class DataLevelExtractor {
 public:
  static constexpr int MAX_LEVEL = 200;

  // Numbers past MAX_LEVEL replay a level from 30 to 199, the same one on every device.
  [[nodiscard]] static int ConvertLevel(int level);

  // For a converted number: the remote row if there is one, else the packaged row.
  [[nodiscard]] static std::optional<DB_LevelOrder> GetLevelOrder(int level);
  [[nodiscard]] static std::optional<DB_LevelOrder> GetLevelOrderDefault(int level);

  // For the player's number. A remote row that names missing files gives way to the packaged row, in both alike.
  [[nodiscard]] static std::optional<LevelData> GetLevelData(int level);
  [[nodiscard]] static std::optional<DB_LevelConfig> GetLevelConfig(int level);

  // The packaged path of a row's level file, without its extension.
  [[nodiscard]] static std::string LevelPath(const DB_LevelOrder& row);

  // Fills the cache with the default limits of `limit` levels, from startLevel on.
  static void SetLevelConfigCache(int startLevel, int limit = 50);
  static inline AppStatic<std::vector<std::optional<DB_LevelConfig>>> ListLevelConfigCache;

  // Whether a card-sort board exists for a converted level number. A remote row that leads to a card-sort level
  // without one gives way to the packaged row. Unset, every card-sort level is taken to have its board.
  static inline AppStatic<std::function<bool(int level)>> hasCardSortBoard;

  // Texts that stand in for packaged levels and tables, by path: to try a level that is not packaged.
  static inline AppStatic<std::map<std::string, std::string>> substitutes;
};

}  // namespace plumfall
