#pragma once
// The adapter of network 60: app-open and native full-screen ads through the MAX plug-in. Each format has one
// placement, which answers to every name. The app-open ids are the adapter's native ids.

#include "kit/ad_networks/common/full_screen_ads.h"
#include "kit/ad_networks/common/unavailable_ads.h"

namespace plumfall {

class AdsMaxMy final : public UnavailableAds {
 public:
  using Name = const std::string&;

  AdsMaxMy();

  [[nodiscard]] std::string getname() const override { return "adsmaxMy"; }
  void AdsAwake() override { isEnable = true; }
  void InitAds() override;
  void setCfNtFull(Name scfntfullClick);

  void tryLoadOpenAd(AdPlacementFull& adpl) override { appOpen_.TryLoad(adpl); }
  void loadOpenAd(Name placement, AdCallBack cb) override { appOpen_.Load(placement, std::move(cb)); }
  bool showOpenAd(Name placement, bool isShow2, bool isDelay, AdCallBack cb) override;

  void tryLoadNativeFull(AdPlacementFull& adpl) override { nativeFull_.TryLoad(adpl); }
  void loadNativeFull(Name placement, AdCallBack cb) override { nativeFull_.Load(placement, std::move(cb)); }
  bool showNativeFull(Name placement, bool isShow2, int timeClose, int timeDelay, bool isAutoCloseWhenClick,
                      AdCallBack cb) override;

  bool showBanner(Name, AD_BANNER_POS, int, int, AdCallBack, float, bool) override { return false; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  // The plug-in is set up once a run.
  static inline AppStatic<bool, true> isdoinit_;

  FullScreenAds appOpen_;
  FullScreenAds nativeFull_;
};

}  // namespace plumfall
