// How the rule set is kept in the preferences.

#include "base/log.h"
#include "base/saturating.h"
#include "kit/ads/rules/ad_units.h"
#include "kit/ads/rules/object_ads_cf.h"
#include "kit/startup/app_config.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using Rules = ObjectAdsCf;

// Decides which save writes a key. Loading and copying go through all groups alike.
enum class Group { General, Banner, Full, Gift };

// Ties a field to its preference key. Loading, saving and copying all walk the same table, so a
// number rule missing from it is neither stored nor copied.
struct NumberKey {
  Group group;
  int Rules::*field;
  const char* key;
  // Counted in stored units, as loading multiplies it by the scale too. It may differ from the
  // field's initializer: OpenAdShowat is 0 in a new set, but 1 after a load that finds no stored
  // value.
  int fallback;
  // The field's units in one stored unit.
  int scale = 1;
};

// The same link for a text rule. An entry that names no fallback falls back to an empty text.
struct TextKey {
  Group group;
  std::string Rules::*field;
  const char* key;
  std::string fallback = {};
};

// Named because two places write it, the table walk and saveBNConfig, and they must hit the same
// key.
constexpr char kCollapsibleIntervalsKey[] = "cf_clNumover";

// Only fullTimeStart has a scale: a stored 90 is 90000 in the field. verShowBanner is in the
// General group, so saveBNConfig does not write it.
constexpr NumberKey kNumberKeys[] = {
    {Group::General, &Rules::maskAdsStatus, "cf_mask_ads_status", 15},
    {Group::General, &Rules::OpenAdShowtype, "cf_open_ad_type", 4},
    {Group::General, &Rules::OpenAdShowat, Rules::kOpenAdShowatKey, 1},
    {Group::General, &Rules::OpenAdIsShowFirstOpen, Rules::kOpenAdFirstOpenKey, 1},
    {Group::General, &Rules::OpenAdDelTimeOpen, "cf_open_ad_deltime", 30},
    {Group::General, &Rules::OpenadLvshow, Rules::kOpenAdLevelKey, 1},
    {Group::General, &Rules::OpenAdTimeWaitShowFirst, "cf_open_ad_wait_first", 60},
    {Group::General, &Rules::typeMyopenAd, "cf_type_myopenad", 0},
    {Group::General, &Rules::verShowBanner, Rules::kBannerBuildVersionKey, 0},
    {Group::General, &Rules::specialType, "cf_special_type", 0},
    {Group::Banner, &Rules::timeReloadBanner, "cf_time_reload_banner", 36000},
    {Group::Banner, &Rules::timeChangeCl2Banner, "cf_time_change_banner", 15},
    {Group::Banner, &Rules::timeAutoReloadBanner, "cf_time_autoreload_banner", -1},
    {Group::Banner, &Rules::timeAutoReloadBannerCl, "cf_time_autoreload_bannercl", -1},
    {Group::Banner, &Rules::typeAutoReloadBannerCl, "cf_type_autoreload_bannercl", 0},
    {Group::Full, &Rules::fullTotalOfday, "cf_fullTotalOfday", 200},
    {Group::Full, &Rules::fullLevelStart, "cf_fullLevelStart", 1},
    {Group::Full, &Rules::fullSessionStart, "cf_fullSessionStart", 1},
    {Group::Full, &Rules::fullTimeStart, "cf_fullTimeStart", 0, 1000},
    {Group::Full, &Rules::fullDeltatime, "cf_fullDeltatime", 30000},
    {Group::Full, &Rules::fullImgDeltatime, "cf_fullImgDeltatime", 90000},
    {Group::Full, &Rules::fullShowPlaying, "cf_fullShowPlaying", 0},
    {Group::Full, &Rules::fullDefaultNumover, "cf_fulldefaultnumover", 1},
    {Group::Full, &Rules::typeLoadStart, "cf_type_full_start", 1},
    {Group::Full, &Rules::isLoadMaxLow, "cf_load_maxlow", 0},
    {Group::Full, &Rules::full2LevelStart, "cf_full2LevelStart", 1},
    {Group::Full, &Rules::full2Deltatime, "cf_full2Deltatime", 30000},
    {Group::Full, &Rules::full2TypeShow, "cf_full2TypeShow", 3},
    {Group::Full, &Rules::full2Numover, "cf_full2numover", 1},
    {Group::Full, &Rules::full2Starttime, "cf_full2Starttime", 0},
    {Group::Full, &Rules::full2Sessiontime, "cf_full2Sessiontime", 0},
    {Group::Full, &Rules::full2CountFull, "cf_full2CountFull", 0},
    {Group::Gift, &Rules::giftTotalOfday, "cf_giftTotalOfday", 200},
    {Group::Gift, &Rules::giftDeltatime, "cf_giftDeltatime", 5000},
};

// Not a constant: the built-in ids are settings.
std::vector<TextKey> TextKeys() {
  using enum Group;
  const auto builtIn = BuiltInPlacementList;
  // Each call reads the settings again and builds every fallback, even for a save, which uses only
  // the keys and fields.
  return {
      {General, &Rules::adCfPlacementOpen, "cf_placement_openad", builtIn(AdFormat::AppOpen)},
      {General, &Rules::adCfPlacementBanner, "cf_placement_banner", builtIn(AdFormat::Banner)},
      {General, &Rules::adCfPlacementCollapse, "cf_placement_collapse", builtIn(AdFormat::Collapsible)},
      {General, &Rules::adCfPlacementRect, "cf_placement_rect", builtIn(AdFormat::Rect)},
      {General, &Rules::adCfPlacementBnNt, "cf_placement_bnnt", builtIn(AdFormat::BannerNative)},
      {General, &Rules::adCfPlacementNattiveCl, "cf_placement_ntcl", builtIn(AdFormat::NativeCollapsible)},
      {General, &Rules::adCfPlacementNative, "cf_placement_native", builtIn(AdFormat::Native)},
      {General, &Rules::adCfPlacementNtFull, "cf_placement_ntfull", builtIn(AdFormat::NativeFull)},
      {General, &Rules::adCfPlacementMNtFull, "cf_placement_mntfull", builtIn(AdFormat::MultiNativeFull)},
      {General, &Rules::adCfPlacementFull, "cf_placement_full", builtIn(AdFormat::Interstitial)},
      {General, &Rules::adCfPlacementGift, "cf_placement_gift", builtIn(AdFormat::Rewarded)},
      {General, &Rules::mytargetStepFloorECPMBanner, "mytarget_banner_floor_ecpm", AdUnitSetting("myTarget.banner")},
      {General, &Rules::mytargetStepFloorECPMFull, "mytarget_full_floor_ecpm", AdUnitSetting("myTarget.interstitial")},
      {General, &Rules::mytargetStepFloorECPMGift, "mytarget_gift_floor_ecpm", AdUnitSetting("myTarget.rewarded")},
      {General, &Rules::yandexStepFloorECPMBanner, "yandex_banner_floor_ecpm", AdUnitSetting("yandex.banner")},
      {General, &Rules::yandexStepFloorECPMFull, "yandex_full_floor_ecpm", AdUnitSetting("yandex.interstitial")},
      {General, &Rules::yandexStepFloorECPMGift, "yandex_gift_floor_ecpm", AdUnitSetting("yandex.rewarded")},
      {General, &Rules::specialData, "cf_special_data"},
      {Banner, &Rules::stepShowBanner, "cf_step_banner", AppConfig::defaultStepBanner},
      {Banner, &Rules::clIntervalnumover, kCollapsibleIntervalsKey},
      {Full, &Rules::fullIntervalnumover, "cf_fullNumover"},
      {Full, &Rules::fullStepLevel, "cf_fullsteplevel"},
      {Full, &Rules::stepShowFull, "cf_step_full", AppConfig::defaultStepFull},
      {Full, &Rules::full2StepShow, "cf_full2StepShow", "cir:20#re:60,61,21,10"},
      {Full, &Rules::excluseFullrunning, "cf_full_excluse_run", AppConfig::defaultExcluseFull},
      {Gift, &Rules::stepShowGift, "cf_step_gift", AppConfig::defaultStepGift},
  };
}

// Writes the current value of each key in the group, defaults included. Once a key has been saved,
// a later change to its fallback no longer reaches that install.
void SaveGroup(const Rules& rules, Group group) {
  for (const NumberKey& entry : kNumberKeys) {
    // Integer division drops what is below one stored unit: with a scale of 1000, 90000 is stored
    // as 90, but 1500 is stored as 1 and loads as 1000.
    if (entry.group == group) Prefs().SetInt(entry.key, rules.*entry.field / entry.scale);
  }
  for (const TextKey& entry : TextKeys()) {
    if (entry.group == group) Prefs().SetString(entry.key, rules.*entry.field);
  }
}

// Rebuilds the lists from the texts, so the texts must be in place first. Interval and band lists
// are replaced outright, whereas the step parsers leave a list alone when the text does not name
// it.
void ParseTexts(Rules& rules) {
  rules.parserIntervalnumoverShow(rules.clIntervalnumover, false);
  rules.parSerStepBN(rules.stepShowBanner);
  // Catches a text that yields no network, such as "cir:#re:". One filled list is enough to skip
  // the default, so "re:0" stands with an empty circle.
  if (rules.bnStepShowCircle.empty() && rules.bnStepShowRe.empty()) rules.parSerStepBN(AppConfig::defaultStepBanner);

  // Never saved, so a remote native order lasts for the run that received it.
  rules.parSerStepNative(Prefs().GetString("cf_step_native", "0,10"));

  rules.parserIntervalnumoverShow(rules.fullIntervalnumover, true);
  rules.parserFullStepLevelShow(rules.fullStepLevel);
  rules.parSerStepFull(rules.stepShowFull);
  rules.parSerStepFull2(rules.full2StepShow);
  // Tests the first ad's order only. The second ad's lists get no such default here and may stay
  // empty.
  if (rules.fullStepShowCircle.empty() && rules.fullStepShowRe.empty()) {
    rules.parSerStepFull(AppConfig::defaultStepFull);
  }
  rules.parSerExcluseFull(rules.excluseFullrunning);

  rules.parSerStepGift(rules.stepShowGift);
  if (rules.giftStepShowCircle.empty() && rules.giftStepShowRe.empty()) {
    rules.parSerStepGift(AppConfig::defaultStepGift);
  }
  // A text of fewer than four characters leaves listSpecialShow as it was.
  rules.parSerSpecialStep(rules.specialData);
}

}  // namespace

void ObjectAdsCf::loadFromPlayerPrefs() {
  for (const NumberKey& entry : kNumberKeys) {
    // Saturates because a large stored value could overflow int: 3000000 times 1000 is beyond its
    // range, and is held at the limit instead.
    this->*entry.field = SaturatingMultiply(Prefs().GetInt(entry.key, entry.fallback), entry.scale);
  }
  for (const TextKey& entry : TextKeys()) this->*entry.field = Prefs().GetString(entry.key, entry.fallback);
  // Comes after both loops, since it reads the texts that the second one has just loaded.
  ParseTexts(*this);
}

void ObjectAdsCf::saveAllConfig() const {
  SaveGroup(*this, Group::General);
  // Goes through saveBNConfig instead of SaveGroup, so that a full save also stores the
  // collapsible intervals in their parsed form.
  saveBNConfig();
  saveFullConfig();
  saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() const {
  // Must come first: it stores clIntervalnumover as received, and the next write replaces that
  // under the same key. A text of "1,10,3;5,5,2" ends up stored as "1,10,3", while the field
  // itself keeps the longer form.
  SaveGroup(*this, Group::Banner);
  // Of these only the items that parsed are kept.
  Prefs().SetString(kCollapsibleIntervalsKey, listIntervaltoString(clListIntervalShow));
}

// Unlike the collapsible intervals, fullIntervalnumover is stored exactly as the field holds it.
void ObjectAdsCf::saveFullConfig() const { SaveGroup(*this, Group::Full); }

void ObjectAdsCf::saveGiftConfig() const { SaveGroup(*this, Group::Gift); }

// A null source changes nothing. Nothing is written to the preferences either, so the copy lasts
// beyond this run only if a save follows.
void ObjectAdsCf::coppyFromOther(const ObjectAdsCf* other) {
  if (!other) return;
  LogInfo("dodev: object ads coppy {} to {}", other->countrycode, countrycode);
  for (const NumberKey& entry : kNumberKeys) {
    // verShowBanner is in the table for the sake of loading and saving, so the copy has to skip it
    // by name. No scale applies, as both sides hold field units.
    if (entry.field != &Rules::verShowBanner) this->*entry.field = other->*entry.field;
  }
  for (const TextKey& entry : TextKeys()) this->*entry.field = other->*entry.field;
  // Parses the copied texts instead of copying the lists, so the step orders are fitted to this
  // set's own country. The native order comes from the preferences, not from the other set.
  ParseTexts(*this);
}

}  // namespace plumfall
