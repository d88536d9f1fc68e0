#pragma once
// The gameplay settings that the remote configuration can change, over their packaged defaults.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "game/data/config_records.h"
#include "game/data/level_tables.h"
#include "game/data/pack_tables.h"
#include "game/data/remote_settings.h"

namespace plumfall {

// The stored remote texts are parsed once, when the game has finished loading; later changes wait for the next launch.
class ConfigManager : public Singleton<ConfigManager>, public RemoteSettings, public IConfigIAPController {
 public:
  static constexpr std::string_view FILE_LEVEL_STATS_CONFIG = "level_stats.xset";
  static constexpr std::string_view FILE_LEVEL_ORDER_CONFIG = "level_order.vivsn";
  // A remote table's text that is shorter than this counts as not set.
  static constexpr size_t kShortestRemoteTable = 6;

  ConfigManager();

  // The adventure level from which the feature is available, or -1.
  [[nodiscard]] int GetFeatureLevelUnlock(EFeature feature) const;
  // The pack that the main menu offers at exactly this level, or -1.
  [[nodiscard]] int GetPackShow(int level) const;
  [[nodiscard]] std::optional<ConfigShowAdsBreak> GetConfigShowAdsBreak(int mode) const;
  [[nodiscard]] const plumfall::BonusTimeSystem& BonusTimeSystem() const { return bonusTimeSystem_; }
  [[nodiscard]] const DB_PackConfig* GetPackConfig(PackType packType) const override;

  // At the player's adventure level.
  [[nodiscard]] int GetPackAdsShowFrequency() const;
  [[nodiscard]] int GetPackShowFrequency() const;
  [[nodiscard]] int GetPackBoosterShowFrequency() const;
  void SetPackShowFrequency(std::string_view cf);

  // These two take effect at once. The statistics are saved; the order lasts for this run unless it is saved below.
  void SetLevelStatsConfig(std::string_view cf);
  void SetListLevelOrder(std::string_view cf);
  void saveListLevelOrder() const;
  [[nodiscard]] const DataLevelStatsConfig& GetLevelStatsConfig() const { return levelStatsConfig_; }
  [[nodiscard]] const std::vector<DB_LevelOrder>& GetListLevelOrder() const { return listLevelOrder_; }

  // The packaged defaults.
  FeatureConfigSO featureConfig;
  DB_PackConfigSO db_packConfig;
  plumfall::BonusTimeSystem defaultBonusTimeSystem;
  std::vector<ConfigShowAdsBreak> defaultSysAdsBreak;

 protected:
  void OnCreate() override;

 private:
  void LoadingCompleted();
  void ApplyLevelOrder(const ConfigLevelOrder& order);
  [[nodiscard]] int FrequencyOf(size_t group, int fallback) const;

  DataLevelStatsConfig levelStatsConfig_;
  plumfall::BonusTimeSystem bonusTimeSystem_;
  std::vector<ConfigShowAdsBreak> adsBreaksSystem_;
  // By the number of an EFeature.
  std::map<int, int> dicFeatureConfig_;
  std::map<int, int> dicPackShow_;
  std::vector<std::vector<ConfigPackShowFrequency>> dicPackShowFrequency_;
  std::vector<DB_LevelOrder> listLevelOrder_;
};

}  // namespace plumfall
