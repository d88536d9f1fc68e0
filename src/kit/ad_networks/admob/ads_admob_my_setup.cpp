// How the AdMob adapter builds its placements from the rule set, at the start and after remote configuration.

#include "base/log.h"
#include "base/text.h"
#include "kit/ad_networks/admob/admob_bridges.h"
#include "kit/ad_networks/admob/admob_formats.h"
#include "kit/ad_networks/admob/ads_admob_my.h"
#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ads_helper.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// Floors that the list drops or reorders are no news.
template <class Placement>
bool NamesAnythingNew(std::string_view list, const PlacementMap<Placement>& placements) {
  // A list is new if an entry names an unknown placement, or an id that its placement lacks. If a
  // placement holds ids a and b, then "b;a" and "b" alone bring nothing new, but "b;c" does
  // because of c. An empty result from the whole walk means the current floors can stay.
  for (const std::string& text : PlacementEntry::SplitList(list)) {
    const std::optional<PlacementEntry> entry = PlacementEntry::Parse(text);
    // An entry that cannot be parsed is passed over, so a malformed one does not trigger a new
    // set-up by itself.
    if (!entry) continue;
    for (const std::string& name : entry->names) {
      const Placement* known = placements.Find(name);
      const auto isKnown = [known](const std::string& id) { return known->adECPM.isContain(id); };
      // The null test must stay in front, because isKnown dereferences the placement.
      if (!known || !std::ranges::all_of(Split(entry->ids, ';'), isKnown)) return true;
    }
  }
  return false;
}

void LogRewardedFloors(const PlacementMap<AdPlacementFull>& placements) {
  for (const AdPlacementFull* placement : placements.All()) {
    std::string ids;
    // Each id is followed by a comma, the last one too, so floors x and y are logged as "x,y,".
    for (const AdECPMItem& floor : placement->adECPM.list) ids += floor.adsId + ',';
    LogInfo("dodev: ads gift admobmy init pl={};{}", placement->placement, ids);
  }
}

}  // namespace

// One row of the format table: where its list is found in the rules and how it is named in the
// log.
struct AdsAdmobMy::FormatSetUp {
  AdFormat format;
  // A pointer to the member and not a copy of the text, so each use reads the list that currConfig
  // holds at that moment.
  std::string ObjectAdsCf::*list;
  // The format's words in the device log: before its list, before a failure, and for a refresh.
  std::string_view listLine;
  std::string_view failureLine;
  // Empty for the in-game natives. They have no `isNew` flag, and this name is logged only for
  // formats that have one.
  std::string_view refreshName;
};

// The maps hold different placement types, so the visitor needs a generic second parameter. Its
// first must be written as const FormatSetUp&, because the braced rows below cannot be deduced for
// an `auto` parameter. A new format is added here once and then takes part in both the first
// set-up and the remote refresh.
template <class Visitor>
void AdsAdmobMy::ForEachFormat(Visitor visit) {
  using Rules = ObjectAdsCf;
  visit({AdFormat::AppOpen, &Rules::adCfPlacementOpen,
         "full openad admobmy init adCfPlacementOpen=", "full openad admobmy initopenad", "open"},
        dicPLOpenAd, &appOpen_.isNew);
  visit(
      {AdFormat::Banner, &Rules::adCfPlacementBanner, "bn admobmy adCfPlacementBanner=", "bn admobmy initBanner", "bn"},
      dicPLBanner, &banner_.isNew);
  visit({AdFormat::BannerNative, &Rules::adCfPlacementBnNt, "bnnt admobmy adCfPlacementBnNt=", "bnnt admobmy initBnNt",
         "bnnt"},
        dicPLBnNt, &bannerNative_.isNew);
  visit({AdFormat::NativeCollapsible, &Rules::adCfPlacementNattiveCl,
         "ntcl admobmy init stepFloorECPMNativeCl=", "ntcl admobmy initNativeCl", "ntcl"},
        dicPLNativeCl, &nativeCollapsible_.isNew);
  visit({AdFormat::Collapsible, &Rules::adCfPlacementCollapse,
         "bncl admobmy adCfPlacementCollapse=", "bncl admobmy initBanner collapse", "open cl"},
        dicPLCl, &collapsible_.isNew);
  visit({AdFormat::Rect, &Rules::adCfPlacementRect, "rect admobmy adCfPlacementRect=", "rect admobmy initBanner Rect",
         "rect"},
        dicPLRect, &rect_.isNew);
  // The null flag marks this format as one to set up on every refresh, so both visitors must test
  // the pointer before writing through it.
  visit({AdFormat::Native, &Rules::adCfPlacementNative,
         "native admobmy init stepFloorECPMNative=", "native admobmy initNative"},
        dicPLNative, nullptr);
  visit({AdFormat::NativeFull, &Rules::adCfPlacementNtFull,
         "full nt admobmy init adCfPlacementNtFull=", "full nt admobmy initNativeFull", "ntfull"},
        dicPLNtFull, &nativeFull_.isNew);
  visit({AdFormat::MultiNativeFull, &Rules::adCfPlacementMNtFull,
         "full mnt admobmy init adCfPlacementMNtFull=", "full mnt admobmy initMultiNtFull", "mntfull"},
        dicPLMultiNtFull, &multiNative_.isNew);
  visit({AdFormat::Interstitial, &Rules::adCfPlacementFull,
         "full admobmy init adCfPlacementFull=", "full admobmy initFull", "full"},
        dicPLFull, &interstitial_.isNew);
  visit({AdFormat::Rewarded, &Rules::adCfPlacementGift, "gift admobmy init adCfPlacementGift=", "gift admobmy initGift",
         "gift"},
        dicPLGift, &rewarded_.isNew);
}

template <class Placement>
void AdsAdmobMy::SetUp(const FormatSetUp& format, PlacementMap<Placement>& placements) {
  // For any other network type nothing is added, and after InitAds has cleared the maps they stay
  // empty.
  if (adsType != ad_network::kAdMob) return;
  RunSetUp(Format("dodev: ads {} ex=", format.failureLine), [&] {
    const std::string& list = advhelper->currConfig.*format.list;
    LogInfo("dodev: ads {}{}", format.listLine, list);
    AddPlacements(placements, list, BuiltInPlacementList(format.format));
    // Has to follow AddPlacements, since the extra steps for some formats work from the filled
    // map.
    FinishSetUp(format.format);
  });
}

void AdsAdmobMy::FinishSetUp(AdFormat format) {
  switch (format) {
    case AdFormat::NativeCollapsible:
      return LogInfo("dodev: ads ntcl admobmy init dicPLNativeCl={}", dicPLNativeCl.Size());
    case AdFormat::Collapsible:
      // This case, and not the one for NativeCollapsible, sends the exclusion area, so it goes out
      // again whenever the collapsible floors are set up.
      return setCfNtClFbExcluse(Prefs().GetString("cf_ntcl_fb_excluse", "6;5;0"));
    case AdFormat::Native:
      // The twins are added before the count is logged, so the logged size includes them.
      natives_.AddTwins();
      return LogInfo("dodev: ads native admobmy init dicPLNative={}", dicPLNative.Size());
    case AdFormat::NativeFull:
      // Works on the map that was just filled and is given the same list again. The two settings
      // after it go to the plug-in from stored preferences, or from these fallback texts.
      MirrorSecondAdDefault(dicPLNtFull, advhelper->currConfig.adCfPlacementNtFull);
      setCfNtFull(Prefs().GetString(kNativeFullClickKey, "30,105,70,2,10"));
      return setCfNtFullFbExcluse(Prefs().GetString("cf_ntfull_fb_excluse", "4;5;0,4,19"));
    case AdFormat::Rewarded:
      return LogRewardedFloors(dicPLGift);
    default:
      return;
  }
}

void AdsAdmobMy::InitAds() {
  isEnable = true;
  // The flag starts as true and is set to false as it is read, so the rest runs once. Enabling
  // stands above it because every call must do that.
  if (!std::exchange(*isdoinit_, false)) return;
  AdsAdmobMyBridge::Require().setLog(SdkUtil::isLog());
  ForEachFormat([this](const FormatSetUp& format, auto& placements, bool* isNew) {
    // Cleared here and not in SetUp, because the remote refresh also uses SetUp and must keep the
    // placements that exist.
    placements.Clear();
    if (isNew) *isNew = true;
    SetUp(format, placements);
  });
  fullAdNetwork = giftAdNetwork = kAdmobNetworkName;
}

void AdsAdmobMy::checkFloorInitRemote() {
  // Runs after remote configuration has changed the rules. Nothing is cleared, so the lists are
  // added to maps that are already in use.
  ForEachFormat([this](const FormatSetUp& format, auto& placements, bool* isNew) {
    // The in-game natives have no flag, and are set up every time.
    if (isNew) {
      *isNew = NamesAnythingNew(advhelper->currConfig.*format.list, placements);
      // Without news the format is left alone, and its flag has just been set to false. One new
      // id, as "b;c" over a and b, lets the whole list through to SetUp.
      if (!*isNew) return;
      LogInfo("dodev: ads admob rcv new {}", format.refreshName);
    }
    SetUp(format, placements);
  });
}

}  // namespace plumfall
