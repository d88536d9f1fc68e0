/*
 * Gives the AdMob adapters two bridge components with a common set of commands. Each bridge starts
 * with a proxy that has no plug-in object, and Connect swaps it for one bound to the inlet it
 * receives. Commands then pass straight through the proxy to Java, and the show calls bring back
 * whether the plug-in accepted. Nothing is queued, so a command sent before Connect is lost.
 */
#pragma once
// The adapters' way to the two instances of the plug-in. A command goes to the proxy, with the values added that an
// adapter does not give; each bridge has events of its own.

#include <memory>

#include "core/util/sdk_util.h"
#include "kit/ad_networks/admob/admob_proxy.h"
#include "kit/ad_networks/common/plugin_bridge.h"

namespace plumfall {

// The commands that are the same on both bridges.
class AdmobCommands {
 public:
  using Name = const std::string&;

  // Has an effect only once the bridge has connected, since the first proxy has nothing to send
  // to.
  void Initialize() { adsAdmobIF_->Initialize(); }
  void setLog(bool isLog) { adsAdmobIF_->setLog(isLog); }

  // The device type is asked for at each call, so adapters never pass it themselves. The
  // rectangular banner below has no such argument.
  void loadBanner(Name placement, Name adsId) { adsAdmobIF_->loadBanner(placement, adsId, SdkUtil::isiPad()); }
  void hideBanner() { adsAdmobIF_->hideBanner(); }
  void destroyBanner() { adsAdmobIF_->destroyBanner(); }
  void loadBannerCl(Name placement, Name adsId) { adsAdmobIF_->loadBannerCl(placement, adsId, SdkUtil::isiPad()); }
  void hideBannerCl() { adsAdmobIF_->hideBannerCl(); }
  void destroyBannerCl() { adsAdmobIF_->destroyBannerCl(); }
  void loadBannerRect(Name placement, Name adsId) { adsAdmobIF_->loadBannerRect(placement, adsId); }
  void hideBannerRect() { adsAdmobIF_->hideBannerRect(); }
  void destroyBannerRect() { adsAdmobIF_->destroyBannerRect(); }

  // Returns false while the bridge is unconnected, just as when the plug-in answers anything but
  // true.
  bool showBanner(Name placement, int pos, int width, int maxH, int orien, float dxCenter) {
    return adsAdmobIF_->showBanner(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
  }
  bool showBannerCl(Name placement, int pos, int width, int maxH, int orien, float dxCenter) {
    return adsAdmobIF_->showBannerCl(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
  }
  bool showBannerRect(Name placement, int pos, float width, int maxH, float dxCenter, float dyVertical) {
    return adsAdmobIF_->showBannerRect(placement, pos, width, maxH, dxCenter, dyVertical);
  }

  // The orientation goes as far as the proxy, which does not pass it on to Java for this format or
  // the next.
  void loadNativeFull(Name placement, Name adsId, int orient) { adsAdmobIF_->loadNativeFull(placement, adsId, orient); }
  void loadMultiNtFull(Name placement, Name adsId, int orient) {
    adsAdmobIF_->loadMultiNtFull(placement, adsId, orient);
  }
  // The proxy sends the placement and the closing time, but not isAutoCloseWhenClick.
  bool showMultiNtFull(Name placement, int timeClose, bool isAutoCloseWhenClick) {
    return adsAdmobIF_->showMultiNtFull(placement, timeClose, isAutoCloseWhenClick);
  }

  void clearCurrFull(Name placement) { adsAdmobIF_->clearCurrFull(placement); }
  void loadFull(Name placement, Name adsId) { adsAdmobIF_->loadFull(placement, adsId); }
  void clearCurrGift(Name placement) { adsAdmobIF_->clearCurrGift(placement); }
  void loadGift(Name placement, Name adsId) { adsAdmobIF_->loadGift(placement, adsId); }
  bool showGift(Name placement) { return adsAdmobIF_->showGift(placement); }

 protected:
  // Without a plug-in object until the bridge has connected.
  std::unique_ptr<AdsAdmobMyIF> adsAdmobIF_ = std::make_unique<AdsAdmobMyIF>();
};

// The fuller of the two bridges: it adds app-open ads, native banners, collapsible native ads and
// the click settings to the common commands.
class AdsAdmobMyBridge final : public PluginBridge<AdsAdmobMyBridge>, public AdmobCommands {
 public:
  static constexpr char kObjectName[] = "AdsAdmobMyBridge";

  void setCfNtFull(const NativeFullClickSettings& values) { adsAdmobIF_->setCfNtFull(values); }
  void setCfNtFullFbExcluse(int rows, int columns, Name areaExcluse) {
    adsAdmobIF_->setCfNtFullFbExcluse(rows, columns, areaExcluse);
  }
  void setCfNtClFbExcluse(int rows, int columns, Name areaExcluse) {
    adsAdmobIF_->setCfNtClFbExcluse(rows, columns, areaExcluse);
  }
  void setTestDevices(Name testDevices) {
    // Only the connected proxy type has this command. Before Connect the pointer holds the plain
    // base, the cast gives null and the device list is dropped, so it has to be set after
    // connecting.
    if (auto* proxy = dynamic_cast<AdsAdmobMyAndroid*>(adsAdmobIF_.get())) proxy->setTestDevices(testDevices);
  }

  void loadOpenAd(Name placement, Name adsId) { adsAdmobIF_->loadOpenAd(placement, adsId); }
  // The delay of 0 only completes the proxy's signature, which leaves it out of the Java call.
  bool showOpenAd(Name placement) { return adsAdmobIF_->showOpenAd(placement, 0); }

  void loadBnNt(Name placement, Name adsId) { adsAdmobIF_->loadBnNt(placement, adsId, SdkUtil::isiPad()); }
  bool showBnNt(Name placement, int pos, int width, int maxH, int orien, float dxCenter, int trefresh) {
    // Fills in two values the adapter does not give: the device type and a vertical offset of 0.
    return adsAdmobIF_->showBnNt(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter, 0, trefresh);
  }
  void hideBnNt() { adsAdmobIF_->hideBnNt(); }
  void destroyBnNt() { adsAdmobIF_->destroyBnNt(); }

  void loadNativeCl(Name placement, Name adsId, int orient) { adsAdmobIF_->loadNativeCl(placement, adsId, orient); }
  bool showNativeCl(Name placement, int pos, int width, float dxCenter, bool isHideBtClose, bool isLouWhenick) {
    return adsAdmobIF_->showNativeCl(placement, pos, width, dxCenter, isHideBtClose, isLouWhenick);
  }
  void hideNativeCl() { adsAdmobIF_->hideNativeCl(); }

  bool showNativeFull(Name placement, int timeClose, int timeDelay, bool isAutoCloseWhenClick) {
    // The two times reach Java in this order, and the closing flag stops at the proxy.
    return adsAdmobIF_->showNativeFull(placement, timeClose, timeDelay, isAutoCloseWhenClick);
  }
  // Shows without a delay, whereas the other bridge lets its caller choose one.
  bool showFull(Name placement) { return adsAdmobIF_->showFull(placement, 0); }

 private:
  // Replaces the whole proxy and destroys the former one. Settings sent to the old proxy are not
  // carried over.
  void Connect(const PluginInlet& inlet) override { adsAdmobIF_ = std::make_unique<AdsAdmobMyAndroid>(inlet); }
};

// Keeps a proxy of its own, so its loads and events stay apart from those of the other bridge. Its
// object name differs as well.
class AdsAdmobMyLowBridge final : public PluginBridge<AdsAdmobMyLowBridge>, public AdmobCommands {
 public:
  static constexpr char kObjectName[] = "AdsAdmobMyLowBridge";

  // These three drop the plug-in's answer.
  void showBanner(Name placement, int pos, int width, int maxH, int orien, float dxCenter) {
    // The qualified name is needed: without it the method would call itself. These versions hide
    // the inherited ones, so callers on this type get no result.
    AdmobCommands::showBanner(placement, pos, width, maxH, orien, dxCenter);
  }
  void showBannerCl(Name placement, int pos, int width, int maxH, int orien, float dxCenter) {
    AdmobCommands::showBannerCl(placement, pos, width, maxH, orien, dxCenter);
  }
  void showBannerRect(Name placement, int pos, float width, int maxH, float dxCenter, float dyVertical) {
    AdmobCommands::showBannerRect(placement, pos, width, maxH, dxCenter, dyVertical);
  }

  bool showNativeFull(Name placement, int timeShowBtClose) {
    // A delay of 0 is always sent. The final true fills the signature and is not part of the Java
    // call.
    return adsAdmobIF_->showNativeFull(placement, timeShowBtClose, 0, true);
  }
  bool showFull(Name placement, int timeDelay) { return adsAdmobIF_->showFull(placement, timeDelay); }

 private:
  void Connect(const PluginInlet& inlet) override { adsAdmobIF_ = std::make_unique<AdsAdmobMyLowAndroid>(inlet); }
};

}  // namespace plumfall
