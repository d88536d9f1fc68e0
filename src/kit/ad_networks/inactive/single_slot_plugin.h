#pragma once
// The wire of the myTarget and Yandex plug-ins. They hold one ad of each format, so their commands name no placement
// and their callbacks carry the format in their names. No adapter uses them yet: a bridge makes no proxy.

#include <memory>
#include <mutex>
#include <string>

#include "kit/ad_networks/common/plugin_bridge.h"

namespace plumfall {

// The commands. Without a plug-in object they do nothing and a show answers false. A failed call throws JavaError.
class SingleSlotCommands {
 public:
  using Name = const std::string&;

  void Initialize() { Send("Initialize"); }
  void addTestDevice(Name deviceId) { Send("addTestDevice", {deviceId}); }
  void setTestMode(bool isTestMode) { Send("setTestMode", {isTestMode}); }
  void setBannerPos(int pos, int width, float dxCenter) { Send("setBannerPos", {pos, width, dxCenter}); }
  void showBanner(Name adsId, int pos, int width, int orien, bool iPad, float dxCenter) {
    Send("showBanner", {adsId, pos, width, orien, iPad, dxCenter});
  }
  void hideBanner() { Send("hideBanner"); }
  void clearCurrFull() { Send("clearCurrFull"); }
  void loadFull(Name adsId) { Send("loadFull", {adsId}); }
  bool showFull() { return Send("showFull"); }
  void clearCurrGift() { Send("clearCurrGift"); }
  void loadGift(Name adsId) { Send("loadGift", {adsId}); }
  bool showGift() { return Send("showGift"); }

 protected:
  bool Send(std::string_view method, const JavaArguments& arguments = {}) {
    return plugIn_ && plugIn_->Invoke(method, arguments) == JavaValue(true);
  }

  JavaRef plugIn_;
};

// Leads from any thread to whichever bridge of a network is registered at the moment.
class SingleSlotRelay {
 public:
  void Attach(PluginInlet inlet);
  void Post(PluginAdType type, AdStage stage, PluginAdEvent event) const;
  // A callback that came as a message to the bridge's object. Those about revenue are dropped.
  void PostMessage(std::string_view method, std::string_view argument) const;

 private:
  mutable std::mutex lock_;
  PluginInlet inlet_;
};

class SingleSlotProxy : public SingleSlotCommands {
 public:
  // The plug-in takes this flag through its "Initialize".
  void setLog(bool isLog) { Send("Initialize", {isLog}); }

 protected:
  // Throws JavaError.
  SingleSlotProxy(std::string_view className, std::string_view interfaceName, std::shared_ptr<SingleSlotRelay> relay);
};

template <class Self>
class SingleSlotBridge : public PluginBridge<Self>, public SingleSlotCommands {
 public:
  [[nodiscard]] static const std::shared_ptr<SingleSlotRelay>& Relay() {
    if (!*relay_) *relay_ = std::make_shared<SingleSlotRelay>();
    return *relay_;
  }

 private:
  void Connect(const PluginInlet& inlet) override { Relay()->Attach(inlet); }
  void OnMessage(std::string_view method, std::string_view argument) override {
    Relay()->PostMessage(method, argument);
  }

  static inline AppStatic<std::shared_ptr<SingleSlotRelay>> relay_;
};

class AdsMyTargetBridge final : public SingleSlotBridge<AdsMyTargetBridge> {
 public:
  static constexpr char kObjectName[] = "AdsMyTargetBridge";
};

class AdsMyTargetAndroid final : public SingleSlotProxy {
 public:
  static constexpr char AdsMyTargetName[] = "veveda.plugin.myads.mytarget.AdsMyTarget";
  static constexpr char IFAdsMyTargetName[] = "veveda.plugin.myads.mytarget.IFAdsMyTarget";

  AdsMyTargetAndroid() : SingleSlotProxy(AdsMyTargetName, IFAdsMyTargetName, AdsMyTargetBridge::Relay()) {}
};

class AdsMyYandexBridge final : public SingleSlotBridge<AdsMyYandexBridge> {
 public:
  static constexpr char kObjectName[] = "AdsMyYandexBridge";
};

class AdsMyYandexAndroid final : public SingleSlotProxy {
 public:
  static constexpr char AdsMyYandexName[] = "veveda.plugin.myads.myyandex.AdsMyYandex";
  static constexpr char IFAdsMyYandexName[] = "veveda.plugin.myads.myyandex.IFAdsMyYandex";

  AdsMyYandexAndroid() : SingleSlotProxy(AdsMyYandexName, IFAdsMyYandexName, AdsMyYandexBridge::Relay()) {}
};

}  // namespace plumfall
