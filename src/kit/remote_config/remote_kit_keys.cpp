/*
 * Carries remote settings into the preferences and, where the receiving object already exists,
 * into that object in the same step. The more-games list is replaced as a whole under the control
 * of an id, while the single keys run through three groups in a fixed order: services, startup,
 * native ads. An absent key changes nothing. A value that is not a whole number throws out of its
 * group, so the keys after it keep their stored values in that pass.
 */
#include "kit/remote_config/remote_kit_keys.h"

#include "base/log.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/ad_revenue_reports.h"
#include "kit/remote_config/remote_signals.h"
#include "kit/remote_config/remote_values.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kMoreGamesKey = "cf_more_game_android";
constexpr const char* kMoreGamesIdKey = "my_more_game_id_mem";

// A member that is missing throws, but a text member that is null is accepted and gives an empty
// string.
MoreGameOb ReadGame(const Json& element) {
  const RemoteObject entry("games", element);
  MoreGameOb game;
  game.gameName = entry.RequiredText("name");
  game.icon = entry.RequiredText("icon");
  game.gameId = entry.RequiredText("gameId");
  game.playAbleAds = entry.RequiredText("playAbleAds");
  game.isStatic = entry.RequiredInt("isStatic");
  game.linkStore = entry.RequiredText("linkStore");
  return game;
}

// These copy a remote value, if there is one, to a preference: by default the one of the same name.
std::optional<int> StoreInt(const char* key, const char* preference = nullptr) {
  const std::optional<int> value = RemoteInt(key);
  // The write comes before the return, so a caller that raises a signal with the result meets the
  // rule that the preference is already stored.
  if (value) Prefs().SetInt(preference ? preference : key, *value);
  return value;
}

std::optional<std::string> StoreText(const char* key, const char* preference = nullptr) {
  std::optional<std::string> value = RemoteText(key);
  if (value) Prefs().SetString(preference ? preference : key, *value);
  return value;
}

void StoreServiceSettings(AdsHelper* ads) {
  // At 0 or below the tracking request has been made or switched off, which is final.
  constexpr const char* kTrackingLevelKey = "lv_show_request_idfa";
  // The default of 2 lets the remote level in while none is stored; a stored 0 or -1 keeps it out
  // for good.
  if (Prefs().GetInt(kTrackingLevelKey, 2) > 0) StoreInt("level_show_request_IDFA_iOS", kTrackingLevelKey);
  // The table is stored before the pointer is tested, so without an AdsHelper only the immediate
  // parsing is skipped.
  if (const auto table = StoreText("cf_ads_placement"); table && ads) ads->parserConfigAdsPlacement(*table);
  StoreInt("cf_ver_os_show_idfa");
  StoreInt("cf_ver_game_show_idfa");
  StoreText("LvShowRate", "mem_lv_showrate");
  StoreInt("cf_count_open_checkcon");
  StoreInt("cf_lv_checkcon");
  if (const auto status = StoreInt("cf_trathai_xadu")) LogInfo("dodev: fir cf_trathai_xadu={}", *status);
  for (const char* key : {"cf_adcanvas_CMP", "cf_adcanvas_enable", "cf_adcanvas_alshow", "cf_adcanvas_click",
                          "cf_adaudio_enable", "cf_adaudio_CMP", "cf_adaudio_deltatime", "cf_adaudio_cofull"}) {
    StoreInt(key);
  }
  StoreInt("cf_flag_mylog", "mem_flag_log");
  StoreText("cf_url_mylog", "mem_url_log");
  StoreInt("is_unload_when_lowmem");
}

void StoreStartupSettings(SDKManager* manager) {
  // Kept in two places: the preference that AdRevenueReports names, and its static field, which
  // changes without the preference being read again.
  if (const auto percent = StoreInt("cf_per_post_adva", AdRevenueReports::kPercentageKey)) {
    *AdRevenueReports::perPostAdVa = *percent;
  }
  if (const auto seconds = StoreInt("time_splash_scr"); seconds && manager) manager->updateTimeSplash(*seconds);
  StoreInt("cf_show_first_open");
  if (const auto count = StoreInt("cf_count_show_aodiomob")) RemoteSignals::OnAudioAdCount->Emit(*count);
  StoreInt("cf_time_close_ntfull");
  StoreInt("cf_time_close_ntfull2");
  StoreInt("cf_show_langage");
  StoreInt("cf_per_post_iap");
}

void StoreNativeAdSettings(AdsHelper* ads) {
  if (const auto flag = StoreInt("cf_use_native_cl"); flag && ads) ads->useNativeCollapse = *flag;
  if (const auto flag = StoreInt("cf_use_native_bn"); flag && ads) ads->useNativeBn = *flag;
  StoreInt("cf_bnnt_refresh");
  // The preference has a different spelling from the remote key, so code that reads this setting
  // back must use the second name.
  if (const auto flag = StoreInt("cf_ntcl_closeclick", "cf_ntcl_clos_w_click"); flag && ads) {
    ads->isNtclCloseWhenClick = *flag;
  }
  StoreInt("cf_ss_show2_first");
  if (const auto area = StoreText("cf_ntfull_fb_excluse")) RemoteSignals::OnNativeFullExclusion->Emit(*area);
  if (const auto area = StoreText("cf_ntcl_fb_excluse")) RemoteSignals::OnNativeCollapsibleExclusion->Emit(*area);
}

}  // namespace

void parserMoregame() {
  const Json document = RemoteDocument(kMoreGamesKey);
  SDKManager* manager = SDKManager::Instance();
  // Without a manager the id is not recorded either, so the same document still counts as new in a
  // later pass.
  if (document.IsNull() || !manager) return;
  const RemoteObject list(kMoreGamesKey, document);
  const int id = list.RequiredInt("id");
  const int appliedId = Prefs().GetInt(kMoreGamesIdKey);
  LogInfo("dodev: fir parserMoregame idcf={}, idmem={}", id, appliedId);
  // Equal ids stop here too: with 5 stored, a remote 5 or 4 is ignored and a 6 is applied.
  if (appliedId >= id) return;

  manager->listMoreGame.clear();
  if (const auto picture = list.Text("btMore")) Prefs().SetString(kMoreGamesButtonKey, *picture);
  if (const Json* games = list.Member("games", Json::Kind::Array)) {
    for (const Json& game : games->Items()) manager->listMoreGame.push_back(ReadGame(game));
    manager->saveMoreGame();
    manager->downMoreGame();
  }
  // Written last: if an entry throws in ReadGame, the old id stays and the document is tried again
  // in the next pass.
  Prefs().SetInt(kMoreGamesIdKey, id);
}

void parserCfGame() {
  // Either instance may be null; the groups then still fill the preferences.
  StoreServiceSettings(AdsHelper::Instance());
  StoreStartupSettings(SDKManager::Instance());
  StoreNativeAdSettings(AdsHelper::Instance());
}

}  // namespace plumfall
