#pragma once
// The wire to the in-house Java MAX plug-in, which serves app-open and native full-screen ads.

#include <string>

#include "kit/ad_networks/common/plugin_events.h"
#include "kit/ad_networks/common/plugin_settings.h"
#include "platform/java_bridge.h"

namespace plumfall {

// The commands. Made without a plug-in object, or when a Java call fails, they do nothing and a show answers false.
class AdsMaxMyIF {
 public:
  using Name = const std::string&;

  virtual ~AdsMaxMyIF() = default;

  void Initialize() { Send("Initialize", {}); }
  void loadOpenAd(Name placement, Name adsId) { Send("loadOpenAd", {placement, adsId}); }
  bool showOpenAd(Name placement, int /*timeDelay*/) { return Send("showOpenAd", {placement}); }
  void setCfNtFull(const NativeFullClickSettings& values) { Send("setCfNtFull", ClickSettingArguments(values)); }
  void loadNativeFull(Name placement, Name adsId, int /*orient*/) { Send("loadNativeFull", {placement, adsId}); }
  bool showNativeFull(Name placement, int timeShowBtClose, int timeDelay, bool /*isAutoCloseWhenClick*/) {
    return Send("showNativeFull", {placement, timeShowBtClose, timeDelay});
  }

 protected:
  // True if the method answered true.
  bool Send(std::string_view method, const JavaArguments& arguments);

  JavaRef adsMaxMy_;
};

class AdsMaxMyAndroid final : public AdsMaxMyIF {
 public:
  static constexpr char AdsMaxMyName[] = "veveda.plugin.myads.adsmax.AdsMaxMy";
  static constexpr char IFAdsMaxMyName[] = "veveda.plugin.myads.adsmax.IFAdsMaxMy";

  // Throws JavaError.
  explicit AdsMaxMyAndroid(PluginInlet inlet);

  void setTestDevices(Name testDevices) { Send("setTestDevices", {testDevices}); }
  // The plug-in takes this flag through its "Initialize".
  void setLog(bool isLog) { Send("Initialize", {isLog}); }
};

}  // namespace plumfall
