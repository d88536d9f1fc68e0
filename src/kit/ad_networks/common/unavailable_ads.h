#pragma once
// The base of an adapter that lacks some or all of the formats that every adapter must answer for: their loads fail at
// once and their shows decline. It stays disabled unless a subclass enables it.

#include "kit/ads/ads_base.h"

namespace plumfall {

class UnavailableAds : public AdsBase {
 public:
  void AdsAwake() override {}
  void InitAds() override {}

  void tryLoadBanner(AdPlacementBanner& adpl) override { FailPendingLoad(adpl); }
  void loadBanner(const std::string&, AdCallBack cb) override { Fail(cb); }
  bool showBanner(const std::string&, AD_BANNER_POS, int, int, AdCallBack cb, float, bool) override { return Fail(cb); }
  void hideBanner() override {}
  void destroyBanner() override {}

  void clearCurrFull(const std::string&) override {}
  void tryLoadFull(AdPlacementFull& adpl) override { FailPendingLoad(adpl); }
  void loadFull(const std::string&, AdCallBack cb) override { Fail(cb); }
  bool showFull(const std::string&, bool isShow2, float, AdCallBack) override {
    isFull2 = isShow2;
    return false;
  }
  int getFullLoaded(const std::string&) override { return 0; }

  void clearCurrGift(const std::string&) override {}
  void tryloadGift(AdPlacementFull& adpl) override { FailPendingLoad(adpl); }
  void loadGift(const std::string&, AdCallBack cb) override { Fail(cb); }
  bool showGift(const std::string&, float, AdCallBack) override { return false; }
  int getGiftLoaded(const std::string&) override { return 0; }

 protected:
  // Gives a declined show's answer.
  static bool Fail(const AdCallBack& cb) {
    Report(cb, AD_State::AD_LOAD_FAIL);
    return false;
  }
  static void FailPendingLoad(AdPlacementBase& adpl) { TakeAndCall(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
};

}  // namespace plumfall
