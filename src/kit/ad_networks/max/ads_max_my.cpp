/*
 * Fills in two FullScreenAds, one for app-open and one for native full-screen ads, with
 * descriptors that say how to load, check and report each format. OnStart subscribes them to the
 * plug-in's events and then sets the network up; loads and shows afterwards go through the format
 * objects, which call back into the bridge. Click settings reach the plug-in from the stored
 * preference at set-up and from a remote signal later.
 */
#include "kit/ad_networks/max/ads_max_my.h"

#include "kit/ad_networks/common/floors.h"
#include "kit/ad_networks/max/ads_max_my_bridge.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/rules/ad_units.h"
#include "kit/analytics/fir_helper.h"
#include "kit/remote_config/remote_signals.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr float kInitializeSeconds = 2;
constexpr NativeFullClickSettings kDefaultClickSettings{30, 50, 60, 2, 10, 1};

AdsMaxMyBridge& MaxBridge() { return AdsMaxMyBridge::Require(); }

// The plug-in takes any id longer than two letters.
bool IsMaxUnit(const std::string& id) { return id.size() > 2; }

void ReportRevenue(const PluginAdEvent& paid) {
  FIRhelper::logEventAdsPaidMax(paid.adsId, paid.adsId, paid.netName, paid.format, paid.value, "", paid.netPlacement);
}

FullScreenDescriptor DescribeAppOpen() {
  return {.type = PluginAdType::AppOpen,
          .isUsableId = IsMaxUnit,
          .sendLoad = [](AdsMaxMy::Name placement, AdsMaxMy::Name id) { MaxBridge().loadOpenAd(placement, id); },
          .reportRevenue = ReportRevenue,
          .impressionEvent = "show_ads_full_imp_6_oad"};
}

FullScreenDescriptor DescribeNativeFull(const AdsBase& adapter) {
  // Holds the adapter by reference and reads the banner orientation at each load, so a later
  // change of orientation is picked up. The adapter owns the object that keeps this function, so
  // the reference stays valid.
  const auto sendLoad = [&adapter](AdsMaxMy::Name placement, AdsMaxMy::Name id) {
    MaxBridge().loadNativeFull(placement, id, static_cast<int>(adapter.advhelper->banner.bnOrien));
  };
  return {.type = PluginAdType::NativeFull,
          .isUsableId = IsMaxUnit,
          .sendLoad = sendLoad,
          .reportRevenue = ReportRevenue,
          .impressionEvent = "show_ads_full_imp_6_nt",
          .clickEvent = "show_ads_full_nt6_click",
          .secondAdClickEvent = "show_ads_full2_nt6_click"};
}

}  // namespace

// The adapter is still being built here, so the descriptor may only keep the reference and must
// not read from it yet.
AdsMaxMy::AdsMaxMy() : appOpen_(*this, DescribeAppOpen()), nativeFull_(*this, DescribeNativeFull(*this)) {}

void AdsMaxMy::OnStart() {
  // Listening comes before InitAds, so the formats are subscribed before any command goes out.
  for (FullScreenAds* format : {&appOpen_, &nativeFull_}) format->Listen(AdsMaxMyBridge::Events());
  RemoteSignals::OnNativeFullClick->Connect(this, &AdsMaxMy::setCfNtFull);
  InitAds();
  MaxBridge().setTestDevices(AdUnitSetting("max.testDevices"));
}

void AdsMaxMy::OnDestroy() { AdsMaxMyBridge::Events().Unsubscribe(this); }

void AdsMaxMy::InitAds() {
  isEnable = true;
  // The flag starts true and is cleared by the first call. A later call, even from a new adapter
  // in the same run, only sets isEnable.
  if (!std::exchange(*isdoinit_, false)) return;
  AdsProcessCB::Enqueue(Guarded([] { MaxBridge().Initialize(); }), kInitializeSeconds);
  // Each format has its own set-up step with its own log text.
  RunSetUp("dodev: maxmy init open ex=", [this] { SetSolePlacement(dicPLOpenAd, PLOpenDefault, nativeId); });
  RunSetUp("dodev: maxmy init full nt ex=", [this] {
    SetSolePlacement(dicPLNtFull, PLFullDefault, nativeFullId);
    setCfNtFull(Prefs().GetString(kNativeFullClickKey, "30,50,60,2,10"));
  });
  fullAdNetwork = giftAdNetwork = "max";
}

void AdsMaxMy::setCfNtFull(Name scfntfullClick) {
  // Text that does not parse sends nothing, so the plug-in keeps the settings it had.
  if (const auto values = ParseClickSettings(scfntfullClick, kDefaultClickSettings)) MaxBridge().setCfNtFull(*values);
}

bool AdsMaxMy::showOpenAd(Name placement, bool isShow2, bool isDelay, AdCallBack cb) {
  // isDelay switches two things together: the stacking delay and the wait behind an overlay.
  return appOpen_.Show(placement, {.send = [](Name ownName) { return MaxBridge().showOpenAd(ownName); },
                                   .callback = std::move(cb),
                                   .isSecondAd = isShow2,
                                   .delaySeconds = isDelay ? FullScreenAds::kStackingSeconds : 0,
                                   .waitsBehindOverlay = isDelay});
}

bool AdsMaxMy::showNativeFull(Name placement, bool isShow2, int timeClose, int timeDelay, bool isAutoCloseWhenClick,
                              AdCallBack cb) {
  // The times and the flag are captured by value, so the function does not depend on this call
  // still running. timeDelay goes to the plug-in and is not used as the descriptor's own delay.
  const auto send = [=](Name ownName) {
    return MaxBridge().showNativeFull(ownName, timeClose, timeDelay, isAutoCloseWhenClick);
  };
  return nativeFull_.Show(placement, {send, std::move(cb), isShow2});
}

}  // namespace plumfall
