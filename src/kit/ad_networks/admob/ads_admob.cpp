/*
 * Builds the placement maps of this adapter from the ad rules: the three banner maps first, then
 * interstitials and rewarded ads. Each map is cleared before its list is added, so a repeated
 * set-up starts from nothing. Only the banner step can put itself off, and it leaves a flag when
 * it does.
 */
#include "kit/ad_networks/admob/ads_admob.h"

#include "base/log.h"
#include "kit/ad_networks/admob/admob_formats.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {

void AdsAdmob::InitAds() {
  initBanner();
  initFull();
  initGift();
  fullAdNetwork = giftAdNetwork = kAdmobNetworkName;
}

void AdsAdmob::initBanner() {
  // For any other network type this stays null, so the wait below applies to AdMob alone.
  const AdPlacementBanner* current =
      adsType == ad_network::kAdMob ? getPlBanner(advhelper->banner.memPlacementBn, BannerKind::Standard) : nullptr;
  // A load in progress on the standard banner holds back all three maps, so the collapsible and
  // rect floors keep their old content too.
  if (current && current->isLoading) {
    LogInfo("dodev: ads admob{} bn initBanner waitReinitBanner isprocessing", adsType);
    waitReinitBanner = true;
    return;
  }
  for (auto* placements : {&dicPLBanner, &dicPLCl, &dicPLRect}) placements->Clear();
  if (adsType != ad_network::kAdMob) {
    // Other network types get one default placement for each of these two maps, filled from the
    // adapter's own id texts. The rect map stays empty for them.
    dicPLBanner.FindOrAdd(PLFullDefault).adECPM.listFromDstring(bannerId);
    dicPLCl.FindOrAdd(PLFullDefault).adECPM.listFromDstring(bannerCollapseId);
    return;
  }
  const auto setUp = [this](auto& placements, std::string_view title, const std::string& list, AdFormat format) {
    LogInfo("dodev: ads admob{} {}={}", adsType, title, list);
    // An empty rule leaves its map empty, because the built-in list is only passed along with a
    // list from the rules.
    if (!list.empty()) AddPlacements(placements, list, BuiltInPlacementList(format));
  };
  const ObjectAdsCf& rules = advhelper->currConfig;
  setUp(dicPLBanner, "bn adCfPlacementBanner", rules.adCfPlacementBanner, AdFormat::Banner);
  setUp(dicPLCl, "cl adCfPlacementCollapse", rules.adCfPlacementCollapse, AdFormat::Collapsible);
  setUp(dicPLRect, "rect adCfPlacementRect", rules.adCfPlacementRect, AdFormat::Rect);
}

void AdsAdmob::initFull() {
  RunSetUp("dodev: ads admob initFull ex=", [this] {
    const std::string& list = advhelper->currConfig.adCfPlacementFull;
    dicPLFull.Clear();
    LogInfo("ads admob init stepFloorECPMFull={}", list);
    AddPlacements(dicPLFull, list, BuiltInPlacementList(AdFormat::Interstitial));
  });
}

void AdsAdmob::initGift() {
  RunSetUp("dodev: ads admob initgift ex=", [this] {
    const std::string& list = advhelper->currConfig.adCfPlacementGift;
    dicPLGift.Clear();
    LogInfo("ads admob init adCfPlacementGift={}", list);
    AddPlacements(dicPLGift, list, BuiltInPlacementList(AdFormat::Rewarded));
  });
}

}  // namespace plumfall
