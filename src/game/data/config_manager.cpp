/*
 * Answers settings queries from remote values where they are set and readable, and from packaged
 * or built-in fallbacks otherwise. The constructor fills the working copies with the defaults,
 * OnCreate adds the saved level statistics and level order, and LoadingCompleted parses the remote
 * texts over them. A query made before that last step therefore sees the defaults. The pack
 * frequencies, statistics and level order are replaced through their setters, and a new statistics
 * version also empties the level cache of DataLevelExtractor.
 */
#include "game/data/config_manager.h"

#include "base/text.h"
#include "core/storage/csv_serializer.h"
#include "core/storage/save_load_util.h"
#include "game/data/data_level_extractor.h"
#include "game/data/find_by.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/data/record_fields.h"

namespace plumfall {
namespace {

// Reads "6:0".
std::optional<std::pair<int, int>> ParsePair(std::string_view text) {
  const std::vector<std::string> sides = Split(text, ':');
  // Parts after the second are ignored, so "6:0:4" reads as 6 and 0.
  if (sides.size() < 2) return std::nullopt;
  const std::optional<int> key = ParseInt(sides[0]);
  const std::optional<int> value = ParseInt(sides[1]);
  return key && value ? std::optional(std::pair(*key, *value)) : std::nullopt;
}

// Reads "6:0|10:1", leaving out a pair that is malformed or repeats a key.
std::map<int, int> ParsePairs(std::string_view setting, std::string_view text) {
  std::map<int, int> pairs;
  for (const std::string& piece : Split(text, '|', EmptyPieces::Drop)) {
    const auto pair = ParsePair(piece);
    // insert refuses a key that is already there, so the first pair wins: "6:0|6:2" keeps 6 with 0
    // and logs the second.
    if (!pair || !pairs.insert(*pair).second) LogWarning("Skipping \"{}\" in the remote {}", piece, setting);
  }
  return pairs;
}

template <class T>
T ParseOrDefault(std::string_view setting, std::string_view json, const T& packaged) {
  // Empty text means the setting is not set, which is no reason for a warning.
  if (json.empty()) return packaged;
  const std::optional<T> remote = FromJson<T>(json);
  if (!remote) LogWarning("The remote {} cannot be read; using the default", setting);
  // The fallback is the whole packaged table; an unreadable remote one is not merged with it.
  return remote.value_or(packaged);
}

}  // namespace

// Members are initialised in the order of their declaration, so the defaults must stay declared
// above the working copies made from them.
ConfigManager::ConfigManager()
    : featureConfig(PackagedTable<FeatureConfigSO>("Data/Features")),
      db_packConfig(PackagedTable<DB_PackConfigSO>(DB_PackConfigSO::kPath)),
      defaultBonusTimeSystem(PackagedTable<plumfall::BonusTimeSystem>("Data/BonusTime")),
      defaultSysAdsBreak(PackagedTable<std::vector<ConfigShowAdsBreak>>("Data/AdBreaks")),
      bonusTimeSystem_(defaultBonusTimeSystem),
      adsBreaksSystem_(defaultSysAdsBreak) {}

void ConfigManager::OnCreate() {
  Singleton::OnCreate();
  // Without a readable saved file the statistics start empty, with version 0.
  levelStatsConfig_ = SaveLoadUtil::LoadData<DataLevelStatsConfig>(FILE_LEVEL_STATS_CONFIG, false, TypeSave::Encryption)
                          .value_or(DataLevelStatsConfig());
  if (const auto order =
          SaveLoadUtil::LoadData<ConfigLevelOrder>(FILE_LEVEL_ORDER_CONFIG, false, TypeSave::Encryption)) {
    ApplyLevelOrder(*order);
  }
  GameStatus::OnLoadingCompleted->Connect(this, &ConfigManager::LoadingCompleted);
}

void ConfigManager::LoadingCompleted() {
  bonusTimeSystem_ = ParseOrDefault("bonus times", CF_BonusTimeSystem(), defaultBonusTimeSystem);
  dicFeatureConfig_ = ParsePairs("feature levels", CF_FeatureSystem());
  dicPackShow_ = ParsePairs("menu packs", CF_PackShowMenu());
  LogInfo("{}", ToJson(defaultSysAdsBreak));
  adsBreaksSystem_ = ParseOrDefault("ad-break rules", CF_AdsBreakSys(), defaultSysAdsBreak);
}

int ConfigManager::GetFeatureLevelUnlock(EFeature feature) const {
  // A remote entry wins over the packaged one: "6:0" unlocks the feature numbered 6 at level 0
  // whatever the package says.
  const auto remote = dicFeatureConfig_.find(static_cast<int>(feature));
  if (remote != dicFeatureConfig_.end()) return remote->second;
  const FeatureInfo* packaged = FindBy(featureConfig.config, &FeatureInfo::feature, feature);
  return packaged ? packaged->levelUnlock : -1;
}

int ConfigManager::GetPackShow(int level) const { return dicPackShow_.contains(level) ? dicPackShow_.at(level) : -1; }

std::optional<ConfigShowAdsBreak> ConfigManager::GetConfigShowAdsBreak(int mode) const {
  const ConfigShowAdsBreak* rule = FindBy(adsBreaksSystem_, &ConfigShowAdsBreak::mode, mode);
  return rule ? std::optional(*rule) : std::nullopt;
}

const DB_PackConfig* ConfigManager::GetPackConfig(PackType packType) const {
  return FindBy(db_packConfig.data, &DB_PackConfig::type, packType);
}

int ConfigManager::GetPackAdsShowFrequency() const { return FrequencyOf(/*group=*/0, /*fallback=*/9); }
int ConfigManager::GetPackShowFrequency() const { return FrequencyOf(/*group=*/1, /*fallback=*/17); }
int ConfigManager::GetPackBoosterShowFrequency() const { return FrequencyOf(/*group=*/2, /*fallback=*/13); }

int ConfigManager::FrequencyOf(size_t group, int fallback) const {
  // Groups exist only as far as the text supplied them, so a missing one uses the caller's
  // fallback.
  if (group >= dicPackShowFrequency_.size()) return fallback;
  const std::vector<ConfigPackShowFrequency>& entries = dicPackShowFrequency_[group];
  const int level = PlayerProgress::Level();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Picks the entry whose level is reached while the next one's is not, which expects entries in
    // ascending level. With "1:5|10:3", level 12 passes over the first entry and gets 3, level 4
    // gets 5, and level 0 gets the fallback.
    const bool isNextReached = i + 1 < entries.size() && entries[i + 1].level <= level;
    if (entries[i].level <= level && !isNextReached) return entries[i].frequency;
  }
  return fallback;
}

void ConfigManager::SetPackShowFrequency(std::string_view cf) {
  // The old groups go first, so an empty text returns all three frequencies to their fallbacks.
  dicPackShowFrequency_.clear();
  if (cf.empty()) return;
  for (const std::string& group : Split(cf, ',')) {
    std::vector<ConfigPackShowFrequency>& entries = dicPackShowFrequency_.emplace_back();
    for (const std::string& entry : Split(group, '|')) {
      const auto pair = ParsePair(entry);
      // Stops at the first bad entry: what was read before it stays in use, and the text is not
      // passed on to the setter below.
      if (!pair) return LogWarning("The pack frequencies cannot be read past \"{}\"", entry);
      entries.push_back({pair->first, pair->second});
    }
  }
  SetCF_PackShowFrequency(cf);
}

void ConfigManager::SetLevelStatsConfig(std::string_view cf) {
  DataLevelStatsConfig stats;
  // Empty text becomes a default Json value instead of a parse failure.
  const std::optional<Json> json = cf.empty() ? Json() : Json::Parse(cf);
  if (!json || !ReadJson(*json, stats)) return LogWarning("The remote level statistics cannot be read");

  // Compared before the new statistics replace the old ones. Under an unchanged version the cached
  // limits stay until the cache is filled again.
  if (stats.version != levelStatsConfig_.version) DataLevelExtractor::ListLevelConfigCache->clear();
  levelStatsConfig_ = std::move(stats);
  SaveLoadUtil::SaveData(levelStatsConfig_, FILE_LEVEL_STATS_CONFIG, false, TypeSave::Encryption);
}

void ConfigManager::SetListLevelOrder(std::string_view cf) {
  if (cf.size() < kShortestRemoteTable) return;
  if (const auto order = FromJson<ConfigLevelOrder>(cf)) ApplyLevelOrder(*order);
}

void ConfigManager::ApplyLevelOrder(const ConfigLevelOrder& order) {
  if (order.levelOrder.empty()) return;
  // A table that cannot be read leaves the order in use untouched.
  if (auto rows = CSVSerializer::Deserialize<DB_LevelOrder>(order.levelOrder)) listLevelOrder_ = std::move(*rows);
}

void ConfigManager::saveListLevelOrder() const {
  const ConfigLevelOrder order{.version = {}, .levelOrder = CSVSerializer::Serialize(listLevelOrder_)};
  SaveLoadUtil::SaveData(order, FILE_LEVEL_ORDER_CONFIG, true, TypeSave::Encryption);
}

}  // namespace plumfall
