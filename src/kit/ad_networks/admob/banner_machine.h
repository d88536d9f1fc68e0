#pragma once
// One banner kind of the AdMob adapter: its waterfall, its show and the plug-in's events. The plug-in has one view of
// each kind, and is told to show it whether or not it has an ad yet.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/ad_networks/common/plugin_events.h"
#include "kit/ads/ads_base.h"

namespace plumfall {

// Seconds towards a limit of the rule set, on the ads' steady clock, so that the time that a minimised window or a
// sleeping machine spends away counts as the seconds of a running game do.
class BannerTimer {
 public:
  void Start();
  void Stop() { elapsedMs_ = kStopped; }
  [[nodiscard]] bool IsRunning() const { return elapsedMs_ >= 0; }
  // A limit of 4 s or less switches the timer off.
  [[nodiscard]] bool RunsFor(int limitSeconds) const { return IsRunning() && limitSeconds > 4; }
  // Called each frame that the timer runs for its limit: the time since the last call counts if `counts` (the banner
  // is on screen) and the game is not paused. True, and stopped, at the limit.
  [[nodiscard]] bool Advance(int limitSeconds, bool counts);

 private:
  static constexpr int64_t kStopped = -1;

  int64_t elapsedMs_ = kStopped;
  // Of ShowLedger::Now().
  int64_t lastLookMs_ = 0;
};

// What the banner kinds know of each other.
struct AdmobBannerState {
  // The horizontal offsets of the last shows, and the rectangle's vertical one.
  float bnDxCenter = 0;
  float bnClDxCenter = 0;
  float bnRectDxCenter = 0;
  float bnRectDyVertical = 0;
  // The waterfall ends with the high-priority floors.
  bool isShowHighPriorityBanner = false;
  // Set by the scene: a high-priority impression displaces the other networks' banners.
  bool isBannerHigh = false;
  BannerTimer tShowBannerNm;
  BannerTimer tShowBannerCl;
  BannerTimer tShowBannerRect;
};

struct BannerDescriptor {
  PluginAdType type = PluginAdType::None;
  int revenueFormat = 0;
  std::vector<std::string> paidEvents;
  // Started by a load that ends while the banner is wanted.
  BannerTimer* reloadTimer = nullptr;
  std::function<void(const std::string& placement, const std::string& id)> sendLoad;
  Action sendHide;
  // Empty: a destroy only hides the view.
  Action sendDestroy;
};

template <class Placement>
class BannerMachine {
 public:
  using SendShow = std::function<void(const std::string& placement)>;

  BannerMachine(AdsBase& adapter, AdmobBannerState& shared, PlacementMap<Placement>& placements,
                BannerDescriptor descriptor);
  BannerMachine(const BannerMachine&) = delete;
  virtual ~BannerMachine() = default;

  // The subscriptions are the adapter's.
  virtual void Listen(PluginEvents& events);

  [[nodiscard]] Placement* LookUp(const std::string& name) const;
  void Load(const std::string& name, AdCallBack cb);
  void TryLoad(Placement& placement);
  // True when a loaded ad was put on screen. Otherwise `cb` gets the result of the load.
  bool Show(const std::string& name, AD_BANNER_POS pos, AdCallBack cb, const SendShow& send);
  void Hide();
  void Destroy();
  // Loads a fresh ad in a moment.
  void Reload(Placement& placement);

  // The floors were rebuilt and no load has used them.
  bool isNew = false;

 protected:
  // For the events of a known placement.
  void On(PluginEvents& events, AdStage stage, std::function<void(Placement&)> handler);
  void StartWaterfall(Placement& placement);

  virtual void OnLoaded(Placement& placement);
  virtual void OnImpression(Placement& placement);
  virtual void OnClick();
  // An ad arrived for a wanted banner; a show found one that had arrived before; the last floor failed.
  virtual void OnAdArrived() {}
  virtual void OnAdShownAgain() {}
  virtual void OnExhausted() {}

  AdsBase& adapter_;
  AdmobBannerState& shared_;

 private:
  // The two kinds that take turns with other networks' banners.
  [[nodiscard]] bool IsInRotation() const;
  // The two kinds that load anew at every request.
  [[nodiscard]] bool IsLarge() const;
  void OnLoadFail(Placement& placement);
  void GiveUp(Placement& placement, Action afterReport = {});
  void OnPaid(const PluginAdEvent& event) const;
  void HideOtherBanners() const;
  void Withdraw();

  PlacementMap<Placement>& placements_;
  BannerDescriptor descriptor_;
};

template <>
AdPlacementBanner* BannerMachine<AdPlacementBanner>::LookUp(const std::string& name) const;
template <>
AdPlacementNative* BannerMachine<AdPlacementNative>::LookUp(const std::string& name) const;

}  // namespace plumfall
