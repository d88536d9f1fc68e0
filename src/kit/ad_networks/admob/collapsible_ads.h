#pragma once
// The two banner kinds that open large, and what becomes of the standard banner around them.

#include "kit/ad_networks/admob/banner_machine.h"

namespace plumfall {

class CollapsibleBanner final : public BannerMachine<AdPlacementBanner> {
 public:
  using BannerMachine::BannerMachine;

  void Listen(PluginEvents& events) override;
  // Before a show: the placement's rule says what follows a collapse.
  void ReadRule(const std::string& name);
  // Replaces the banner once it has stood long enough, if its rule says so.
  void UpdateSwitch();

  // One with an ad has been put on screen.
  bool isShowingCollapse = false;

 private:
  // The values of a rule's flag that mean something here.
  enum AfterCollapse { kNothing = -1, kRestartReloadTimer = 1, kSwitchToStandard = 2 };
  enum class ClickStatus { NeverLoaded, Unclicked, Clicked };

  void OnLoaded(AdPlacementBanner& placement) override;
  void OnClick() override;
  void OnAdArrived() override;
  void OnAdShownAgain() override;
  void OnExhausted() override;
  void OnOpen();
  void OnClose(const AdPlacementBanner& placement);
  void SwitchToStandard(std::string name, AD_BANNER_POS pos);
  [[nodiscard]] bool PausesReloadWhileOpen() const;

  int flagChangecl2Nm_ = 0;
  BannerTimer tChangeCl2Nm_;
  // Since the last load. The opening that a click causes is not an expansion.
  ClickStatus statusShowCl_ = ClickStatus::NeverLoaded;
  // Expansions less collapses.
  int statusClViewShow_ = 0;
};

// An ad is used up by its impression, and its loads report to no one.
class NativeCollapsible final : public BannerMachine<AdPlacementNative> {
 public:
  using BannerMachine::BannerMachine;

  void Listen(PluginEvents& events) override;
  // Gives the plug-in's answer, and loads an ad if there is none.
  bool ShowOnce(const std::string& name, const AdCallBack& cb, const std::function<bool(const std::string&)>& send);

 private:
  void OnLoaded(AdPlacementNative& placement) override;
  void OnImpression(AdPlacementNative& placement) override { placement.isloaded = false; }
  void DisplaceBanner();
  void RestoreBanner();
};

}  // namespace plumfall
