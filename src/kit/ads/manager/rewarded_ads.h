#pragma once
// The rewarded ad's gates, its preload and its rotation over the networks. Placements here have their prefix.

#include <string>

#include "kit/ads/manager/full_screen_context.h"
#include "kit/ads/manager/rotation.h"

namespace plumfall {

class SecondAd;

struct RewardedRequest {
  std::string placement;
  int level = 0;
  bool isAllowShow2 = false;
  bool isautoClosentfullwhenClick = true;
};

class RewardedAds : FullScreenContext {
 public:
  RewardedAds(const FullScreenContext& context, SecondAd& secondAd) : FullScreenContext(context), second_(secondAd) {}

  // One of gift_result.
  int showGift(const RewardedRequest& request, AdCallBack cb);
  void loadGift4ThisTurn(const std::string& placement, int level, AdCallBack cb);
  [[nodiscard]] bool isGift4Show(const std::string& placement, bool isAll) const;

 private:
  [[nodiscard]] ShowGate checkShowGift() const;
  [[nodiscard]] RotationWalk Walk() const;
  // The AdMob adapter, when it holds an ad that pays enough to go before the rotation.
  [[nodiscard]] AdsBase* HighPriorityAdapter(const std::string& placement) const;
  [[nodiscard]] std::string giftWillShow(const std::string& placement) const;

  // The adapter that took the show, or null.
  AdsBase* showGiftCircle(const RewardedRequest& request, const AdStackRef& stack, float timeDelay);
  bool ShowOn(AdsBase& adapter, const RewardedRequest& request, const AdStackRef& stack, float timeDelay);
  void OnState(const RewardedRequest& request, const AdStackRef& stack, AD_State state);

  SecondAd& second_;
  LoadWaterfall waterfall_;
  AdCallBack cbGiftLoad_;
};

}  // namespace plumfall
