/*
 * Reads the game's remote keys and hands each value that is present to its setter; an absent key
 * leaves the current setting alone. The Apply overloads are chosen by the setter's type: an int or
 * a text for plain functions, and a text for ConfigManager members, which need an instance and may
 * have to wait for one.
 */
#include "game/data/fir_parser_other_config.h"

#include "core/storage/player_prefs_base.h"
#include "game/data/config_manager.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/data/ranking_settings.h"
#include "kit/remote_config/remote_values.h"

namespace plumfall {
namespace {

void Apply(const char* key, void (*set)(int)) {
  if (const std::optional<int> value = RemoteInt(key)) set(*value);
}

void Apply(const char* key, void (*set)(std::string_view)) {
  if (const std::optional<std::string> text = RemoteText(key)) set(*text);
}

// A quick fetch ends during the splash, before the main scene has made its managers.
void Apply(const char* key, void (ConfigManager::*set)(std::string_view)) {
  // Read now rather than inside the action, which keeps its own copy of the text and may run long
  // after this call returns.
  const std::optional<std::string> text = RemoteText(key);
  if (!text) return;
  const Action apply = [set, text] { (ConfigManager::Require().*set)(*text); };
  if (ConfigManager::Instance()) return apply();
  // OnLoadingCompleted comes after the main menu is first shown; the action looks ConfigManager up
  // only then.
  GameStatus::OnLoadingCompleted->Connect(nullptr, apply);
}

}  // namespace

// An exception from one key ends the pass, so the keys after it are not applied.
void FIRParserOtherConfig::parserInGameConfig() {
  Apply("cf_banner_reload_time", PlayerPrefsUtil::SetCLBannerReloadTime);
  Apply("cf_cl_banner", PlayerPrefsUtil::SetCF_CollapseBanner);
  Apply("cf_new_devoz_system", PlayerPrefsUtil::SetCF_NewDevozMerge);
  Apply("cf_level_stats", &ConfigManager::SetLevelStatsConfig);
  Apply("cf_mode_guildline", PlayerProgress::SetCF_ModeNavigation);
  Apply("cf_building_object", PlayerProgress::SetCF_ConfigBuildingQuest);
  Apply("cf_levelOrder", &ConfigManager::SetListLevelOrder);
  Apply("cf_enable_time", PlayerProgress::SetCF_EnableTime);
  Apply("cf_booster_position", ConfigManager::SetCF_BoosterPosition);
  Apply("cf_bonus_time_sys", ConfigManager::SetCF_BonusTimeSystem);
  Apply("cf_feature_sys", ConfigManager::SetCF_FeatureSystem);
  Apply("cf_rank_challenge_data", RankingSettings::SetCF_DataConfigRanking);
  Apply("cf_rank_challenge_enable", RankingSettings::SetCF_ActiveRankingChallengeMode);
  Apply("cf_show_menu", ConfigManager::SetCF_PackShowMenu);
  Apply("cf_enable_clnt", ConfigManager::SetCF_EnableAdsNtCl);
  Apply("cf_enable_ntcl_ingame", ConfigManager::SetCF_EnableAdsNtClIngame);
  Apply("cf_enable_ntcl_panel", ConfigManager::SetCF_EnableAdsNtClPanel);
  Apply("cf_adsbreak_sys", ConfigManager::SetCF_AdsBreakSys);
}

}  // namespace plumfall
