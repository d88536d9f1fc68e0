/*
 * Finds the data and limits of a level. The player's level is first mapped into the range of
 * existing levels, then looked up in the remote order, and in the packaged order when the remote
 * row is absent or cannot be played. The row's LevelType and LevelUse name the files to read.
 * GetLevelData and GetLevelConfig choose their row through the same function, so a level and its
 * limits belong together. Tables are parsed anew on each call; what lasts is the cache that
 * SetLevelConfigCache fills.
 */
#include "game/data/data_level_extractor.h"

#include <array>

#include "base/archive.h"
#include "base/log.h"
#include "core/storage/csv_serializer.h"
#include "engine/assets/assets.h"
#include "game/data/config_manager.h"
#include "game/data/find_by.h"

namespace plumfall {
namespace {

constexpr int kFirstReplayedLevel = 30;

// The first number, from 0 up to 1, of Knuth's subtractive generator. Players compare their levels, so the sequence is
// fixed, down to its 32-bit wrap-around.
double FirstSubtractiveDraw(int positiveSeed) {
  constexpr int32_t kBig = 2'147'483'647;
  constexpr int32_t kSeed = 161'803'398;
  constexpr size_t kLength = 55;
  const auto subtract = [](int32_t a, int32_t b) {
    // Subtracts in 64 bits and wraps on the cast. A negative result is moved up by kBig: 3 - 5
    // gives -2, then 2147483645.
    const auto difference = static_cast<int32_t>(int64_t{a} - b);
    return difference < 0 ? difference + kBig : difference;
  };

  // Slot 0 is unused; the generator works on slots 1 to 55.
  std::array<int32_t, kLength + 1> state{};
  int32_t previous = state[kLength] = kSeed - positiveSeed;
  int32_t next = 1;
  for (size_t i = 1; i < kLength; ++i) {
    // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8 and
    // so on. Slot 55 already holds the seed.
    state[21 * i % kLength] = next;
    previous = std::exchange(next, subtract(previous, next));
  }
  for (int round = 0; round < 4; ++round) {
    // Updates in place, so the order matters: from i = 25 on, the partner slot (1 for 25) already
    // has its value of this round.
    for (size_t i = 1; i <= kLength; ++i) state[i] = subtract(state[i], state[1 + (i + 30) % kLength]);
  }
  // The cap keeps the draw below 1, which ConvertLevel relies on for its upper bound.
  return std::min(subtract(state[1], state[22]), kBig - 1) * (1.0 / kBig);
}

std::optional<std::string> ReadText(const std::string& path) {
  const auto& substitutes = *DataLevelExtractor::substitutes;
  // A substitute text takes precedence over the asset of the same path.
  return substitutes.contains(path) ? substitutes.at(path) : Assets::Find(path);
}

template <class Row>
std::vector<Row> PackagedRows(const std::string& path) {
  const std::optional<std::string> text = ReadText(path);
  // A missing table gives no rows silently, an unreadable one gives none with an error. Callers
  // see both as a level that is not found.
  if (!text) return {};
  std::optional<std::vector<Row>> rows = CSVSerializer::Deserialize<Row>(*text);
  if (!rows) LogError("The packaged table {} cannot be read", path);
  return std::move(rows).value_or(std::vector<Row>());
}

template <class Row>
std::optional<Row> FirstRow(const std::vector<Row>& rows, int Row::*field, int value) {
  // FindBy points into rows, which is often a temporary, so the row is returned as a copy.
  const Row* row = FindBy(rows, field, value);
  return row ? std::optional(*row) : std::nullopt;
}

std::string ConfigPath(const DB_LevelOrder& row) { return Format("Levels/ConfigLevel_{}", row.LevelType); }

std::optional<DB_LevelOrder> RemoteRow(int level) {
  const ConfigManager* config = ConfigManager::Instance();
  return config ? FirstRow(config->GetListLevelOrder(), &DB_LevelOrder::Level, level) : std::nullopt;
}

bool IsCardSortWithoutBoard(const std::string& levelText, int level) {
  const auto& hasBoard = *DataLevelExtractor::hasCardSortBoard;
  if (!hasBoard) return false;
  const std::optional<LevelData> data = FromJson<LevelData>(levelText);
  return data && data->gamemode == LevelData::kCardSortLevel && !hasBoard(level);
}

std::optional<DB_LevelOrder> PlayableRow(int playerLevel) {
  // Both orders are searched with the converted level, not the player's own.
  const int level = DataLevelExtractor::ConvertLevel(playerLevel);
  if (const std::optional<DB_LevelOrder> row = RemoteRow(level)) {
    const std::string path = DataLevelExtractor::LevelPath(*row);
    const std::optional<std::string> text = ReadText(path);
    // Both files must exist, because the level is read from one and its limits from the other.
    if (text && ReadText(ConfigPath(*row))) {
      if (!IsCardSortWithoutBoard(*text, level)) return row;
      LogWarning("The remote order makes level {} a card-sort level, which has no board; playing the packaged level",
                 level);
    } else {
      LogWarning("The remote order's level {} needs {} and {}; playing the packaged level", level, path,
                 ConfigPath(*row));
    }
  }
  return DataLevelExtractor::GetLevelOrderDefault(level);
}

std::vector<DB_LevelConfig> DefaultLimits() {
  const ConfigManager* config = ConfigManager::Instance();
  // Remote limits that are too short or unreadable give way to the packaged table.
  if (config && config->GetLevelStatsConfig().LevelDefault.size() >= ConfigManager::kShortestRemoteTable) {
    if (auto rows = CSVSerializer::Deserialize<DB_LevelConfig>(config->GetLevelStatsConfig().LevelDefault))
      return *rows;
  }
  return PackagedRows<DB_LevelConfig>("DataLevel/ConfigLevelDefault");
}

}  // namespace

int DataLevelExtractor::ConvertLevel(int level) {
  if (level <= MAX_LEVEL) return level;
  // A given level always replays the same one. A draw of 0 gives 30, and truncation keeps the
  // result under MAX_LEVEL.
  return kFirstReplayedLevel + static_cast<int>(FirstSubtractiveDraw(level) * (MAX_LEVEL - kFirstReplayedLevel));
}

std::optional<DB_LevelOrder> DataLevelExtractor::GetLevelOrder(int level) {
  // Uses the level as given and does not check that the row's files exist, unlike PlayableRow.
  const std::optional<DB_LevelOrder> remote = RemoteRow(level);
  return remote ? remote : GetLevelOrderDefault(level);
}

std::optional<DB_LevelOrder> DataLevelExtractor::GetLevelOrderDefault(int level) {
  return FirstRow(PackagedRows<DB_LevelOrder>("Levels/ConfigLevelOrder"), &DB_LevelOrder::Level, level);
}

std::optional<LevelData> DataLevelExtractor::GetLevelData(int level) {
  const std::optional<DB_LevelOrder> row = PlayableRow(level);
  if (!row) {
    LogWarning("Level {} is not in the level order", level);
    return std::nullopt;
  }
  std::optional<LevelData> data = FromJson<LevelData>(ReadText(LevelPath(*row)).value_or(""));
  if (!data) LogError("The packaged level {} cannot be read", LevelPath(*row));
  return data;
}

std::optional<DB_LevelConfig> DataLevelExtractor::GetLevelConfig(int level) {
  const std::optional<DB_LevelOrder> row = PlayableRow(level);
  if (!row) return std::nullopt;
  // The limits are listed under LevelUse, the number in the level's file name, not under the
  // player's level.
  return FirstRow(PackagedRows<DB_LevelConfig>(ConfigPath(*row)), &DB_LevelConfig::level, row->LevelUse);
}

std::string DataLevelExtractor::LevelPath(const DB_LevelOrder& row) {
  // LevelUse is padded to five digits: 7 gives Level00007.
  return Format("Levels/Level_{}/Level{:05}", row.LevelType, row.LevelUse);
}

void DataLevelExtractor::SetLevelConfigCache(int startLevel, int limit) {
  ListLevelConfigCache->clear();
  const std::vector<DB_LevelConfig> rows = DefaultLimits();
  for (int i = 0; i < limit; ++i) {
    // A level without limits still adds an empty entry, so entry i stays that of startLevel + i.
    // The saturating sum keeps a start near the largest int from overflowing.
    ListLevelConfigCache->push_back(FirstRow(rows, &DB_LevelConfig::level, ConvertLevel(SaturatingAdd(startLevel, i))));
  }
}

}  // namespace plumfall
