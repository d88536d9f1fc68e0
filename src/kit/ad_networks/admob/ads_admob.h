#pragma once
// AdMob without the in-house plug-in, switched off: it builds its placements, but every load fails. The ad manager
// never registers it.

#include "kit/ad_networks/common/unavailable_ads.h"

namespace plumfall {

class AdsAdmob final : public UnavailableAds {
 public:
  // The banner set-up was skipped because the current banner was loading.
  bool waitReinitBanner = false;

  [[nodiscard]] std::string getname() const override { return "adsmob"; }
  void InitAds() override;
  void initBanner();
  void initFull();
  void initGift();

  void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { FailPendingLoad(adpl); }
  void loadCollapseBanner(const std::string&, AdCallBack cb) override { Fail(cb); }
  void tryLoadRectBanner(AdPlacementBanner& adpl) override { FailPendingLoad(adpl); }
  void loadRectBanner(const std::string&, AdCallBack cb) override { Fail(cb); }
  bool showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) override { return Fail(cb); }
};

// Marks the object of the network's mediation settings, of which this build has none.
class MediationCf : public Component {};

}  // namespace plumfall
