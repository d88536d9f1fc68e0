/*
 * Applies the remote ad settings to the live AdsHelper and its rules, and copies some of them to
 * preferences. ApplyRemoteAdKeys runs the steps in a fixed order, each reading one remote
 * document. Documents divided by region go through ForEachRegion, which lays the matching entries
 * over the same rules one after another. The steps that touch the rules report whether they
 * applied something, and that decides whether the helper is configured again at the end.
 */
#include "kit/remote_config/remote_ad_keys.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "kit/ad_networks/common/plugin_settings.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/ad_revenue_reports.h"
#include "kit/device/game_helper.h"
#include "kit/remote_config/remote_signals.h"
#include "kit/remote_config/remote_values.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using Rules = ObjectAdsCf;

constexpr std::string_view kEveryCountry = "default";

// Applies, in their order, the "default" entry and each one whose name holds the player's country. False if none did.
bool ForEachRegion(const char* key, const char* logName, Rules& rules,
                   const std::function<void(const RemoteObject& entry, bool isDefault)>& apply) {
  // Without a GameHelper the country is empty, and just the "default" entry can apply.
  const std::string country = GameHelper::Instance() ? GameHelper::Instance()->countryCode() : "";
  const Json document = RemoteDocument(key);
  bool isApplied = false;
  for (const auto& [region, settings] : document.Members()) {
    // The test for an empty country is needed because every text contains the empty one. For "vn",
    // entries named "default" and "us,vn" apply and "de" does not.
    const bool isPlayers = !country.empty() && ContainsText(region, country);
    if (!isPlayers && region != kEveryCountry) continue;
    if (isPlayers) rules.countrycode = country;
    LogInfo("dodev: fir {} country={}", logName, region);
    // Document order decides: a "default" placed after the player's region overwrites the members
    // that both hold.
    apply(RemoteObject(region, settings), region == kEveryCountry);
    isApplied = true;
  }
  return isApplied;
}

// Copies the member to the preference of the same name.
std::optional<int> StoreInt(const RemoteObject& entry, const char* key) {
  // An absent member leaves the stored value alone and returns nothing, so that callers leave
  // their live copy alone too.
  const std::optional<int> value = entry.Int(key);
  if (value) Prefs().SetInt(key, *value);
  return value;
}

// The rules may already hold the values of an earlier entry. Members read with ReadSecondsAsMs
// come in seconds and are held in milliseconds, so 30 becomes 30000.
void ReadLimits(const RemoteObject& entry, Rules& rules) {
  entry.Read("maskAdsStatus", rules.maskAdsStatus);
  entry.Read("bnReload", rules.timeReloadBanner);
  entry.Read("bnChangeCl", rules.timeChangeCl2Banner);
  entry.Read("bnAutoReload", rules.timeAutoReloadBanner);
  entry.Read("bnclAutoReload", rules.timeAutoReloadBannerCl);
  entry.Read("bnclTypeAutoReload", rules.typeAutoReloadBannerCl);
  entry.Read("fullTotalOfday", rules.fullTotalOfday);
  entry.Read("fullLevelStart", rules.fullLevelStart);
  entry.Read("fullSessionStart", rules.fullSessionStart);
  entry.ReadSecondsAsMs("fullTimeStart", rules.fullTimeStart);
  entry.Read("defaultFullNumover", rules.fullDefaultNumover);
  entry.Read("fullShowPlaying", rules.fullShowPlaying);
  if (entry.Read("fullExcluseRun", rules.excluseFullrunning)) rules.parSerExcluseFull(rules.excluseFullrunning);
  entry.ReadSecondsAsMs("fullDeltatime", rules.fullDeltatime);
  entry.ReadSecondsAsMs("fullImgDeltatime", rules.fullImgDeltatime);
  entry.Read("loadMaxLow", rules.isLoadMaxLow);
  entry.Read("giftTotalOfday", rules.giftTotalOfday);
  entry.ReadSecondsAsMs("giftDeltatime", rules.giftDeltatime);
  entry.Read("Sdk_version_show_banner", rules.verShowBanner);
}

// Most orders are stored as text in the rules and parsed from there at once, which keeps the two
// forms in step. A parser runs only if its member was read, so an entry without it keeps the
// earlier order.
void ReadOrders(const RemoteObject& entry, Rules& rules) {
  if (entry.Read("interval_showfull", rules.fullIntervalnumover)) {
    rules.parserIntervalnumoverShow(rules.fullIntervalnumover, true);
  }
  if (entry.Read("steplevel_showfull", rules.fullStepLevel)) rules.parserFullStepLevelShow(rules.fullStepLevel);
  if (entry.Read("step_show_banner", rules.stepShowBanner)) rules.parSerStepBN(rules.stepShowBanner);
  if (entry.Read("interval_showcl", rules.clIntervalnumover)) {
    rules.parserIntervalnumoverShow(rules.clIntervalnumover, false);
  }
  if (const auto order = entry.Text("step_show_native")) rules.parSerStepNative(*order);
  if (entry.Read("step_show_full", rules.stepShowFull)) rules.parSerStepFull(rules.stepShowFull);
  if (entry.Read("step_show_gift", rules.stepShowGift)) rules.parSerStepGift(rules.stepShowGift);
  if (const Json* conditions = entry.Member("special_con", Json::Kind::Object)) rules.parSerSpecial(*conditions);
}

void ReadAppOpenRules(const RemoteObject& entry, AdsHelper& ads) {
  Rules& rules = ads.currConfig;
  entry.Read("cf_open_ad_typen", rules.OpenAdShowtype);
  entry.Read("cf_open_ad_showat", rules.OpenAdShowat);
  entry.Read("cf_open_ad_show_firstopen", rules.OpenAdIsShowFirstOpen);
  entry.Read("cf_open_ad_deltime", rules.OpenAdDelTimeOpen);
  entry.Read("cf_open_ad_level_show", rules.OpenadLvshow);
  entry.Read("cf_open_ad_wait_first", rules.OpenAdTimeWaitShowFirst);
  if (const auto logic = StoreInt(entry, "cf_open_newlogic")) ads.isNewlogFirtOpen = *logic;
  entry.Read("cf_type_myopenad", rules.typeMyopenAd);
  StoreInt(entry, "cf_lv_ktro");
}

// It is only for players whom that network brought.
void ReadLevelPlayLogic(const RemoteObject& entry, AdsHelper& ads) {
  const std::optional<int> logic = entry.Int("cf_logic_iron");
  if (!logic) return;
  const SDKManager* manager = SDKManager::Instance();
  // A remote 2 stays 2 for a player from ironsource_int and becomes 0 for others, also when there
  // is no SDKManager. This result is what gets stored, not the remote value.
  ads.statusLogicIron = manager && manager->mediaType == MediaSourceType::ironsource_int ? *logic : 0;
  Prefs().SetInt("mem_cf_login_iron", ads.statusLogicIron);
}

void ReadRevenueSettings(const RemoteObject& entry) {
  using Reports = AdRevenueReports;
  if (const auto flag = StoreInt(entry, Reports::kAttributeAdMobKey)) *Reports::isLogAdmobRevenueAppsFlyer = *flag;
  if (const auto flag = StoreInt(entry, Reports::kAttributeMediatedKey)) {
    *Reports::isLogAdmobRevenueAppsFlyerinMe = *flag;
  }
  const std::optional<int> divisor = entry.Int(Reports::kDivisorKey);
  if (!divisor) return;
  // Refused before the live or the stored divisor changes, so the earlier one stays in force. A 0
  // could not be divided by.
  if (*divisor < 1) return LogWarning("Ignoring the remote \"{}\" of {}", Reports::kDivisorKey, *divisor);
  *Reports::AdmobRevenewDivide = *divisor;
  Prefs().SetInt(Reports::kDivisorKey, *divisor);
}

bool ApplyFirstAdRules(AdsHelper& ads) {
  const auto apply = [&](const RemoteObject& entry, bool isDefault) {
    ReadLimits(entry, ads.currConfig);
    ReadOrders(entry, ads.currConfig);
    ReadAppOpenRules(entry, ads);
    ReadLevelPlayLogic(entry, ads);
    // Revenue settings come from the "default" entry alone, so a region's entry cannot change
    // them.
    if (isDefault) ReadRevenueSettings(entry);
  };
  return ForEachRegion("ads_region_android", "parserConfig ads", ads.currConfig, apply);
}

bool ApplySecondAdRules(Rules& rules) {
  return ForEachRegion("ads_region2_android", "parserfull2", rules, [&](const RemoteObject& entry, bool) {
    entry.Read("full2LevelStartn", rules.full2LevelStart);
    entry.ReadSecondsAsMs("full2StartTime", rules.full2Starttime);
    entry.ReadSecondsAsMs("full2SessionTime", rules.full2Sessiontime);
    entry.Read("full2CountFull", rules.full2CountFull);
    entry.ReadSecondsAsMs("full2Deltatime", rules.full2Deltatime);
    entry.Read("full2TypeShow", rules.full2TypeShow);
    entry.Read("full2Numover", rules.full2Numover);
    if (entry.Read("full2Step", rules.full2StepShow)) rules.parSerStepFull2(rules.full2StepShow);
    if (const auto click = entry.Text("cf_ntfull_click")) {
      Prefs().SetString(kNativeFullClickKey, *click);
      // This runs for each matching entry with the text. If "default" and the player's region both
      // have one, listeners hear both, and the later one stays stored.
      RemoteSignals::OnNativeFullClick->Emit(*click);
    }
  });
}

struct DefaultIdNetwork {
  const char* name;
  int code;
  // Points to the field and not to an adapter, so the table can be constant while the handle is
  // read from the AdsHelper at hand.
  Handle<AdsBase> AdsHelper::*adapter;
};

constexpr DefaultIdNetwork kDefaultIdNetworks[] = {
    {"admob", ad_network::kAdMob, &AdsHelper::adsAdmobMy},
    {"applovin", ad_network::kMax, &AdsHelper::adsApplovinMax},
    {"iron", ad_network::kLevelPlay, &AdsHelper::adsIron},
};

// The key only has to contain a format's name. The adapter may be absent.
void SetDefaultId(const RemoteObject& ids, const std::string& key, int networkCode, AdsBase* adapter) {
  const auto setOnAdapter = [&](void (AdsBase::*setter)(const std::string&)) {
    const std::string id = ids.RequiredText(key);
    if (adapter) (adapter->*setter)(id);
  };
  // The order of the tests matters: "cf_full_img" also contains "cf_full", so it has to be tested
  // first. For a network other than AdMob it goes on to the "cf_full" test.
  if (ContainsText(key, "cf_banner")) {
    setOnAdapter(&AdsBase::setBannerId);
  } else if (ContainsText(key, "cf_open")) {
    Prefs().SetString(Format("mem_df{}_open_id", networkCode), ids.RequiredText(key));
  } else if (ContainsText(key, "cf_full_img") && networkCode == ad_network::kAdMob) {
    Prefs().SetString("mem_df_full_img_id", ids.RequiredText(key));
  } else if (ContainsText(key, "cf_full")) {
    setOnAdapter(&AdsBase::setFullId);
  } else if (ContainsText(key, "cf_gift")) {
    setOnAdapter(&AdsBase::setGiftId);
  }
}

void ApplyDefaultIds(const AdsHelper& ads) {
  const Json document = RemoteDocument("admob_defaultid_android");
  for (const auto& [name, code, adapter] : kDefaultIdNetworks) {
    const Json* entry = document.Find(name);
    if (!entry) continue;
    const RemoteObject ids(name, *entry);
    for (const JsonMember& id : entry->Members()) SetDefaultId(ids, id.name, code, (ads.*adapter).Get());
  }
}

// These names are compared whole, so "cf_native" does not catch "cf_native_bn", as the containment
// test in SetDefaultId would.
constexpr std::pair<std::string_view, std::string Rules::*> kPlacementLists[] = {
    {"cf_openad", &Rules::adCfPlacementOpen},
    {"cf_banner", &Rules::adCfPlacementBanner},
    {"cf_native_bn", &Rules::adCfPlacementBnNt},
    {"cf_native_cl", &Rules::adCfPlacementNattiveCl},
    {"cf_banner_collapse", &Rules::adCfPlacementCollapse},
    {"cf_banner_rect", &Rules::adCfPlacementRect},
    {"cf_native", &Rules::adCfPlacementNative},
    {"cf_nativefull", &Rules::adCfPlacementNtFull},
    {"cf_multintfull", &Rules::adCfPlacementMNtFull},
    {"cf_full", &Rules::adCfPlacementFull},
    {"cf_gift", &Rules::adCfPlacementGift},
};

// These two formats have no placements of their own.
constexpr std::string_view kLowerFloorFormat = "cf_full_img";
constexpr std::string_view kAdCanvasFormat = "cf_immersive";

void ApplyPlacementList(const std::string& format, const Json& placements, Rules& rules) {
  // All items are collected before anything is written, so an exception here or in the loop leaves
  // this format's list as it was.
  if (!placements.IsObject()) throw RemoteValueError(Format("\"{}\" is not an object", format));
  std::vector<std::string> items;
  std::string lastIds;
  for (const auto& [name, value] : placements.Members()) {
    const RemoteObject placement(name, value);
    lastIds = placement.RequiredText("list");
    // A placement "home" with list x1 and priority 1, then "shop" with list x2 and no priority,
    // are joined below as "home,1,x1#shop,-1,x2".
    items.push_back(Format("{},{},{}", name, placement.Int("idx_high_priority").value_or(-1), lastIds));
  }

  for (const auto& [name, field] : kPlacementLists) {
    if (name == format) rules.*field = Join(items, "#");
  }
  // These two formats keep only the ids of the last placement, x2 in that example. With no
  // placements the text is empty.
  if (format == kLowerFloorFormat) {
    Prefs().SetString("mem_ad_placement_low", lastIds);
    RemoteSignals::OnLowerFloorIds->Emit(lastIds);
  } else if (format == kAdCanvasFormat) {
    Prefs().SetString("mem_list_ids_low", lastIds);
    RemoteSignals::OnAdCanvasIds->Emit(lastIds);
  }
}

// Has to accept every format that ApplyPlacementList handles, since one refused here does not get
// there.
bool IsPlacementFormat(std::string_view format) {
  const auto isNamed = [format](const auto& list) { return list.first == format; };
  return format == kLowerFloorFormat || format == kAdCanvasFormat || std::ranges::any_of(kPlacementLists, isNamed);
}

// Another format is left alone, whatever it holds. True if one was read.
bool ApplyPlacementLists(Rules& rules) {
  const Json document = RemoteDocument("cf_ids_placement");
  bool isRead = false;
  for (const auto& [format, placements] : document.Members()) {
    if (!IsPlacementFormat(format)) continue;
    ApplyPlacementList(format, placements, rules);
    isRead = true;
  }
  return isRead;
}

// The caller passes three fields of the same rules as the targets, so one reader serves both
// networks. The player's region can replace a floor that "default" set before it.
bool ApplyFloors(const char* key, const char* logName, Rules& rules, std::string& banner, std::string& full,
                 std::string& gift) {
  return ForEachRegion(key, logName, rules, [&](const RemoteObject& entry, bool) {
    entry.Read("cf_banner", banner);
    entry.Read("cf_full", full);
    entry.Read("cf_gift", gift);
  });
}

}  // namespace

void ApplyRemoteAdKeys() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  Rules& rules = ads->currConfig;

  bool areRulesChanged = ApplyFirstAdRules(*ads);
  // With |= the right side runs in any case, while || would skip the later steps after a first
  // success.
  areRulesChanged |= ApplySecondAdRules(rules);
  // Ids go straight to the adapters and preferences, so they do not count as a change of the
  // rules.
  ApplyDefaultIds(*ads);
  areRulesChanged |= ApplyPlacementLists(rules);
  areRulesChanged |=
      ApplyFloors("mytarget_ad_placement", "parserConfig mytarget ecpm floor", rules, rules.mytargetStepFloorECPMBanner,
                  rules.mytargetStepFloorECPMFull, rules.mytargetStepFloorECPMGift);
  areRulesChanged |=
      ApplyFloors("yandex_ad_placement", "parserConfig yandex ecpm floor", rules, rules.yandexStepFloorECPMBanner,
                  rules.yandexStepFloorECPMFull, rules.yandexStepFloorECPMGift);
  // Called once, after the last step, so that the helper is configured with the complete rules.
  if (areRulesChanged) ads->configWithRegion(true);
}

}  // namespace plumfall
