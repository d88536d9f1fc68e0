/*
 * Gives typed access to the gameplay settings that the remote configuration writes into the
 * preferences. Each getter reads the store anew, so a value set during a run counts from the next
 * read, and a default from the table below serves until one is stored. The strings are passed on
 * as they are, and their callers parse them. The backend address differs in that its default comes
 * from the application's settings at the time of the call.
 */
#include "game/data/remote_settings.h"

#include "game/data/preference.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr Preference<int> kBoosterPosition{"cf_booster_position", 1};
// The banner switches default to 1, so they are on until the configuration stores another value.
constexpr Preference<int> kEnableAdsNtCl{"cf_enable_ntcl", 1};
constexpr Preference<int> kEnableAdsNtClIngame{"cf_enable_ntclingame", 1};
constexpr Preference<int> kEnableAdsNtClPanel{"cf_enable_ntcl_panel", 1};
// Three groups: the first gives frequency 6 for level 1 and 15 for level 35, while the other two
// hold a single pair each, for level 1.
constexpr Preference<std::string> kPackShowFrequency{"cf_pack_show_frequency", "1:6|35:15,1:17,1:13"};
// Pack 0 goes with level 6 and pack 1 with level 10.
constexpr Preference<std::string> kPackShowMenu{"cf_pack_show_menu", "6:0|10:1"};
constexpr Preference<std::string> kFeatureSystem{"cf_feature_sys"};
constexpr Preference<std::string> kBonusTimeSystem{"bonus_time_sys"};
constexpr Preference<std::string> kAdsBreakSys{"cf_adsbreaksys"};
constexpr Preference<std::string> kLevelOrder{"cf_level_order"};
// A bare key and not a Preference, because its default is only known at run time.
constexpr std::string_view kDomainKey = "cf_domain";

}  // namespace

int RemoteSettings::CF_BoosterPosition() { return kBoosterPosition.Get(); }
void RemoteSettings::SetCF_BoosterPosition(int value) { kBoosterPosition.Set(value); }

int RemoteSettings::CF_EnableAdsNtCl() { return kEnableAdsNtCl.Get(); }
void RemoteSettings::SetCF_EnableAdsNtCl(int value) { kEnableAdsNtCl.Set(value); }

int RemoteSettings::CF_EnableAdsNtClIngame() { return kEnableAdsNtClIngame.Get(); }
void RemoteSettings::SetCF_EnableAdsNtClIngame(int value) { kEnableAdsNtClIngame.Set(value); }

int RemoteSettings::CF_EnableAdsNtClPanel() { return kEnableAdsNtClPanel.Get(); }
void RemoteSettings::SetCF_EnableAdsNtClPanel(int value) { kEnableAdsNtClPanel.Set(value); }

std::string RemoteSettings::CF_PackShowFrequency() { return kPackShowFrequency.Get(); }
void RemoteSettings::SetCF_PackShowFrequency(std::string_view value) { kPackShowFrequency.Set(value); }

std::string RemoteSettings::CF_PackShowMenu() { return kPackShowMenu.Get(); }
void RemoteSettings::SetCF_PackShowMenu(std::string_view value) { kPackShowMenu.Set(value); }

std::string RemoteSettings::CF_FeatureSystem() { return kFeatureSystem.Get(); }
void RemoteSettings::SetCF_FeatureSystem(std::string_view value) { kFeatureSystem.Set(value); }

std::string RemoteSettings::CF_BonusTimeSystem() { return kBonusTimeSystem.Get(); }
void RemoteSettings::SetCF_BonusTimeSystem(std::string_view value) { kBonusTimeSystem.Set(value); }

std::string RemoteSettings::CF_AdsBreakSys() { return kAdsBreakSys.Get(); }
void RemoteSettings::SetCF_AdsBreakSys(std::string_view value) { kAdsBreakSys.Set(value); }

std::string RemoteSettings::CF_LevelOrder() { return kLevelOrder.Get(); }
void RemoteSettings::SetCF_LevelOrder(std::string_view value) { kLevelOrder.Set(value); }

std::string RemoteSettings::CF_DomainServer() {
  // The trailing slash is cut off so that the "/api" added below does not follow a second one.
  const std::string backend(TrimEnd(Settings().GetString("backend.url"), "/"));
  // A stored address takes precedence over the one built from the settings. Without a backend the
  // default stays empty, since "/api" alone would look like an address to a caller that tests for
  // empty text.
  return Prefs().GetString(kDomainKey, backend.empty() ? "" : backend + "/api");
}

void RemoteSettings::SetCF_DomainServer(std::string_view value) { Prefs().SetString(kDomainKey, value); }

}  // namespace plumfall
