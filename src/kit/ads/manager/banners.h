#pragma once
// The standard banner: its rotation over the networks, the native collapsible ad that can stand in for it, and the
// watchdog that asks again while none has ever loaded.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "kit/ads/banner_state.h"
#include "kit/ads/manager/rotation.h"

namespace plumfall {

class AdsBase;
class AdsHelper;
class NetworkOrders;
class RemoveAds;

struct BannerRequest {
  std::string placement;
  AD_BANNER_POS location = AD_BANNER_POS::BOTTOM;
  App_Open_ad_Orien orien = App_Open_ad_Orien::Orien_Portraid;
  int width = 0;
  int maxH = 0;
  float dxCenter = 0;
  // The flag of a placement that has no rule yet.
  int dfFlagShow = 1;
  int lvShow = kPlayersLevel;
};

// The level that a banner's rule is compared with.
[[nodiscard]] int BannerLevel(int lvShow);

class Banners {
 public:
  Banners(AdsHelper& helper, NetworkOrders& orders, const RemoveAds& removal);

  void Show(const BannerRequest& request, int flagCollapse);
  void Load(const std::string& placement, int dfFlagShow);
  // Shows what was asked for before the networks were ready.
  void ReplayWaiting();
  void Hide(bool isOnlyBn);
  // Hides the banner as ads are removed, keeping the game's wish for it for when the removal ends.
  void Withhold();
  // The removal has changed: a banner that the game asked for while ads were removed comes back once they are not.
  void OnRemovalChanged();
  void Destroy();
  void HideBackdrop();
  void HideOthers(int typeAdsShow);
  void loadNativeCl4NextShow(const std::string& placement);
  // Makes the next show ask the same network again.
  void prebannerwhenCloseNtCl();
  void OnLoadOk();
  void OnLoadFail();

 private:
  enum class LoadStatus { Neutral, Loaded, Failed };

  [[nodiscard]] bool IsCollapseAllowed(const std::string& placement, const BannerRequest& request);
  [[nodiscard]] BannerRequest Remembered() const;
  void BeginAttempt();
  [[nodiscard]] bool UsesBannerNative(const AdsBase& adapter) const;
  // Queues the next step in place of a network that is passed over.
  bool Skips(const AdsBase& adapter, std::function<void()> nextStep);
  void loadBnCircle(const std::string& placement);
  void showBNCircle(const std::string& placement, int maxH);
  Routine Watchdog();
  void CheckLoadStatus();

  AdsHelper& helper_;
  NetworkOrders& orders_;
  const RemoveAds& removal_;
  BannerState& state_;
  // Shared by loads and shows.
  RotationWalk attempt_;
  bool isWaitShowBanner_ = false;
  // The standard banner that the game asked for and the removal withheld; a hide forgets it.
  std::optional<BannerRequest> withheld_;
  bool isCallReloadBanner_ = false;
  // Some banner has loaded in this run.
  bool isLoadBannerok_ = false;
  LoadStatus statusLoadBanner_ = LoadStatus::Neutral;
  // When the status began, on ShowLedger::Now(), so that a clock set back holds no retry back.
  int64_t statusSince_ = 0;
};

}  // namespace plumfall
