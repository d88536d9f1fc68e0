/*
 * Keeps one command object and forwards every call to it. It starts as a plain AdsMaxMyIF that
 * does nothing, and Connect replaces it with the Android one.
 */
#pragma once
// The MAX adapter's way to its plug-in: commands go to the proxy, and callbacks come back as Events().

#include <memory>

#include "kit/ad_networks/common/plugin_bridge.h"
#include "kit/ad_networks/max/ads_max_my_android.h"

namespace plumfall {

class AdsMaxMyBridge final : public PluginBridge<AdsMaxMyBridge> {
 public:
  using Name = const std::string&;

  static constexpr char kObjectName[] = "AdsMaxMyBridge";

  void Initialize() { adsMaxIF_->Initialize(); }
  void setCfNtFull(const NativeFullClickSettings& values) { adsMaxIF_->setCfNtFull(values); }
  void setTestDevices(Name testDevices) {
    // Only the Android class has this command, so before Connect the cast gives null and the ids
    // are dropped.
    if (auto* android = dynamic_cast<AdsMaxMyAndroid*>(adsMaxIF_.get())) android->setTestDevices(testDevices);
  }
  void loadOpenAd(Name placement, Name adsId) { adsMaxIF_->loadOpenAd(placement, adsId); }
  bool showOpenAd(Name placement) { return adsMaxIF_->showOpenAd(placement, 0); }
  void loadNativeFull(Name placement, Name adsId, int orient) { adsMaxIF_->loadNativeFull(placement, adsId, orient); }
  bool showNativeFull(Name placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick) {
    return adsMaxIF_->showNativeFull(placement, timeClose, timeDelay, isAutoCloseWhenClick);
  }

 private:
  // If the constructor throws, the assignment never happens and the old object stays.
  void Connect(const PluginInlet& inlet) override { adsMaxIF_ = std::make_unique<AdsMaxMyAndroid>(inlet); }

  // Never null, so the commands above need no check.
  std::unique_ptr<AdsMaxMyIF> adsMaxIF_ = std::make_unique<AdsMaxMyIF>();
};

}  // namespace plumfall
