#pragma once
// The adapter of network 10: interstitials from lower floors, through the plug-in's second instance.

#include "kit/ad_networks/common/full_screen_ads.h"
#include "kit/ad_networks/common/unavailable_ads.h"

namespace plumfall {

class AdsAdmobMyLow final : public UnavailableAds {
 public:
  using Name = const std::string&;

  AdsAdmobMyLow();

  [[nodiscard]] std::string getname() const override { return "adsmobMyLow"; }
  void AdsAwake() override { isEnable = true; }
  void InitAds() override { isEnable = true; }
  // Adds a placement list to the floors.
  void initIdLow(Name list);

  void tryLoadBanner(AdPlacementBanner& adpl) override { Fail(adpl.cbLoad); }
  bool showBanner(Name, AD_BANNER_POS, int, int, AdCallBack, float, bool) override { return false; }

  void clearCurrFull(Name placement) override;
  void tryLoadFull(AdPlacementFull& adpl) override { interstitial_.TryLoad(adpl); }
  void loadFull(Name placement, AdCallBack cb) override { interstitial_.Load(placement, std::move(cb)); }
  bool showFull(Name placement, bool isShow2, float timeDelay, AdCallBack cb) override;
  int getFullLoaded(Name placement) override { return interstitial_.LoadedLevel(placement); }

 private:
  void OnStart() override;
  void OnDestroy() override;

  // The stored list is read once a run.
  static inline AppStatic<bool, true> isdoinit_;

  FullScreenAds interstitial_;
};

}  // namespace plumfall
