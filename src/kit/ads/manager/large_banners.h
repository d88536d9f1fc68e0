#pragma once
// The two forms that only the AdMob adapter serves: the collapsible banner, which is rationed for each placement and
// gives way to the standard banner when refused, and the rect banner.

#include <string>

#include "kit/ads/manager/banners.h"
#include "kit/ads/manager/show_ledger.h"

namespace plumfall {

struct AdCfPlacement;

class LargeBanners {
 public:
  LargeBanners(AdsHelper& helper, Banners& standard, const RemoveAds& removal);

  bool ShowCollapsible(BannerRequest request);
  void LoadCollapsible(const std::string& placement, int dfFlagShow, int lvShow);
  void HideCollapsible(bool isDestroy);
  // Shows what was asked for before the networks were ready.
  void ReplayWaiting();

  void ShowRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                float dyVertical, int dfFlagShow);
  void HideRect();

 private:
  // Counts the request for the every-N rule.
  [[nodiscard]] bool PassesRation(AdCfPlacement& rule, int level);
  [[nodiscard]] int RequestsPerShow(int level) const;
  void AskAdapter(const BannerRequest& request, AdCfPlacement& rule);
  void ShowStandard(BannerRequest request);
  // The standard banner, until the collapsible one has loaded.
  void ShowStandardMeanwhile(const BannerRequest& request);

  AdsHelper& helper_;
  Banners& standard_;
  const RemoveAds& removal_;
  BannerState& state_;
  bool isWaitShowCollapseBanner_ = false;
  int deltaloverCountCl_ = ShowLedger::kFirstRequestCount;
};

}  // namespace plumfall
