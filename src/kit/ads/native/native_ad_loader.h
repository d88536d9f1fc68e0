#pragma once
// Loads one in-game native ad from the network's service, and reports its revenue and clicks from then on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plumfall {

class NativeAd;

// One loaded ad.
struct AdsNativeAdmob {
  std::shared_ptr<NativeAd> nativeAd;
  // The floor that served it.
  std::string adUnitId;
  bool isLoaded = false;
  bool isLoading = false;
  // When it arrived, on ShowLedger::Now().
  int64_t tLoaded = 0;
};

using NativeAdRecord = std::shared_ptr<AdsNativeAdmob>;

// Calls back once, through the callback queue, with the record or with null for a failure. Revenue is reported under
// `revenueUnitId`.
void LoadNativeAd(const std::string& adUnitId, const std::string& revenueUnitId,
                  std::function<void(NativeAdRecord)> done);

}  // namespace plumfall
