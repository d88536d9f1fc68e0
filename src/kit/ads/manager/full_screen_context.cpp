/*
 * Answers whether a list of networks has an ad ready, and maps a network code to the adapter
 * operations that ask for and load its format. The interstitial code combines the two to treat
 * different formats alike.
 */
#include "kit/ads/manager/full_screen_context.h"

#include <algorithm>

#include "kit/ads/ads_base.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {

bool FullScreenContext::AnyLoaded(const NetworkCodes& circle, const NetworkCodes& fallback, bool isAll,
                                  LoadedQuery query, const std::string& placement) const {
  const auto isLoaded = [&](int code) {
    // A code that no adapter serves counts as having no ad.
    AdsBase* adapter = orders_.Serving(code);
    return adapter && (adapter->*query)(placement) > 0;
  };
  // Without isAll, a circle that has codes but no ad gives false even when the fallback holds one.
  return std::ranges::any_of(circle, isLoaded) ||
         ((isAll || circle.empty()) && std::ranges::any_of(fallback, isLoaded));
}

bool FullScreenContext::AreInterstitialShowsRemoved() const {
  return removal_.Blocks(AdKind::Interstitial) || removal_.IsIntervalRunning();
}

void FullScreenContext::CloseWaitOverlay() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->closeWaitShowFull();
}

FullScreenFormat FullScreenFormat::Of(int code) {
  switch (code) {
    case ad_network::kAdMobNativeFull:
    case ad_network::kMaxPlugIn:
      return {Kind::Native, &AdsBase::getNativeFullLoaded, &AdsBase::loadNativeFull};
    case ad_network::kAdMobMultiNative:
      return {Kind::MultiNative, &AdsBase::getMultiNtFullLoaded, &AdsBase::loadMultiNtFull};
    case ad_network::kAdMobAppOpen:
    case ad_network::kMaxAppOpen:
      return {Kind::AppOpen, &AdsBase::getOpenAdLoaded, &AdsBase::loadOpenAd};
    // Codes not named above are taken as plain interstitials, so a new format needs its own case
    // here.
    default:
      return {Kind::Interstitial, &AdsBase::getFullLoaded, &AdsBase::loadFull};
  }
}

}  // namespace plumfall
