/*
 * Drives the load, show and reload cycle of a banner kind over its list of price floors. A
 * waterfall starts at floor 0, TryLoad sends one request, and the answer returns through the
 * subscriptions made in Listen: OnLoaded settles the placement, OnLoadFail steps down a floor or
 * gives up. Both judge an event by placement.isLoading, which is therefore set before a request
 * goes out. Show marks the placement as wanted through isShow, so an ad that arrives later still
 * starts the reload timer. Listen has to run before the first load, or the answers reach no one.
 */
#include "kit/ad_networks/admob/banner_machine.h"

#include "base/calendar.h"
#include "base/saturating.h"
#include "kit/ad_networks/admob/admob_formats.h"
#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/manager/show_ledger.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {
namespace {

using enum AD_State;

constexpr float kReloadWaitSeconds = 0.1f;

// The result points into floors.list, so it is good only until that list changes.
const AdECPMItem* FirstLoadedFloor(const AdECPMs& floors) {
  const auto found = std::ranges::find_if(floors.list, &AdECPMItem::isLoaded);
  return found == floors.list.end() ? nullptr : &*found;
}

// Two overloads let the template code make the same call for both placement types; for natives it
// does nothing.
void SetReallyShown(AdPlacementBanner& placement, bool isShown) { placement.isRealShow = isShown; }
void SetReallyShown(AdPlacementNative&, bool) {}

}  // namespace

void BannerTimer::Start() {
  elapsedMs_ = 0;
  lastLookMs_ = ShowLedger::Now();
}

// Call it only on a running timer, as after RunsFor: a stopped one holds -1, which is no start for
// a sum.
bool BannerTimer::Advance(int limitSeconds, bool counts) {
  const int64_t sinceLook = ShowLedger::Since(lastLookMs_);
  // Moved on even when the time does not count, so that hidden or paused seconds are dropped
  // instead of being added by the next call.
  lastLookMs_ = ShowLedger::Now();
  if (!counts || Time::Scale() == 0) return false;
  elapsedMs_ = SaturatingAdd(elapsedMs_, sinceLook);
  if (elapsedMs_ < int64_t{limitSeconds} * kMsPerSecond) return false;
  Stop();
  return true;
}

template <class Placement>
BannerMachine<Placement>::BannerMachine(AdsBase& adapter, AdmobBannerState& shared, PlacementMap<Placement>& placements,
                                        BannerDescriptor descriptor)
    : adapter_(adapter), shared_(shared), placements_(placements), descriptor_(std::move(descriptor)) {}

template <class Placement>
bool BannerMachine<Placement>::IsInRotation() const {
  return descriptor_.type == PluginAdType::Banner || descriptor_.type == PluginAdType::BannerNative;
}

template <class Placement>
bool BannerMachine<Placement>::IsLarge() const {
  return descriptor_.type == PluginAdType::Collapsible || descriptor_.type == PluginAdType::Rect;
}

template <>
AdPlacementBanner* BannerMachine<AdPlacementBanner>::LookUp(const std::string& name) const {
  if (descriptor_.type == PluginAdType::Banner) return adapter_.getPlBanner(name, BannerKind::Standard);
  return adapter_.getPlBanner(name,
                              descriptor_.type == PluginAdType::Rect ? BannerKind::Rect : BannerKind::Collapsible);
}

template <>
AdPlacementNative* BannerMachine<AdPlacementNative>::LookUp(const std::string& name) const {
  return descriptor_.type == PluginAdType::BannerNative ? adapter_.getPlBnNt(name) : adapter_.getPlNtCl(name);
}

template <class Placement>
void BannerMachine<Placement>::Listen(PluginEvents& events) {
  On(events, AdStage::Loaded, [this](Placement& placement) { OnLoaded(placement); });
  On(events, AdStage::LoadFail, [this](Placement& placement) { OnLoadFail(placement); });
  On(events, AdStage::Impression, [this](Placement& placement) { OnImpression(placement); });
  events.Subscribe(&adapter_, descriptor_.type, AdStage::Click, [this](const PluginAdEvent&) { OnClick(); });
  events.Subscribe(&adapter_, descriptor_.type, AdStage::Paid, std::bind_front(&BannerMachine::OnPaid, this));
}

template <class Placement>
void BannerMachine<Placement>::On(PluginEvents& events, AdStage stage, std::function<void(Placement&)> handler) {
  // The placement is looked up when the event arrives, not when subscribing, and an event for an
  // unknown name is dropped.
  events.Subscribe(&adapter_, descriptor_.type, stage, [this, handler](const PluginAdEvent& event) {
    if (Placement* placement = placements_.Find(event.placement)) handler(*placement);
  });
}

template <class Placement>
void BannerMachine<Placement>::Load(const std::string& name, AdCallBack cb) {
  Placement* placement = LookUp(name);
  if (!placement) {
    if (IsLarge()) Report(cb, AD_LOAD_FAIL);
    return;
  }
  // Stored before the early return, so a request made during a load waits for that load's result.
  // It replaces a callback that was still waiting.
  placement->cbLoad = std::move(cb);
  if (placement->isLoading || (placement->isloaded && !IsLarge())) return;
  if (IsLarge()) descriptor_.reloadTimer->Stop();
  StartWaterfall(*placement);
}

template <class Placement>
void BannerMachine<Placement>::StartWaterfall(Placement& placement) {
  placement.countLoad = 0;
  placement.adECPM.idxCurrEcpm = 0;
  TryLoad(placement);
}

// Sends the request for the current floor. The flags change before sendLoad because the event
// handlers read them. The floor's own isLoaded stays as it was, so during a reload Show can still
// find the earlier ad.
template <class Placement>
void BannerMachine<Placement>::TryLoad(Placement& placement) {
  AdECPMItem* floor = CurrentFloor(placement.adECPM);
  if (!floor) return AbandonLoad(placement);
  // Without a time the ad counts as stale at its next show, unless it arrives while the banner is
  // wanted and OnLoaded stamps it.
  if (IsLarge()) floor->timeShow.reset();
  placement.isLoading = true;
  placement.isloaded = false;
  descriptor_.sendLoad(placement.placement, floor->adsId);
}

template <class Placement>
void BannerMachine<Placement>::OnLoaded(Placement& placement) {
  // Only a load that was requested here credits a floor and restarts the timer. An ad that comes
  // while isLoading is false just sets the placement's flags below.
  if (AdECPMItem* floor = placement.isLoading ? CurrentFloor(placement.adECPM) : nullptr) {
    isNew = false;
    floor->isLoaded = true;
    if (placement.isShow) {
      descriptor_.reloadTimer->Start();
      floor->timeShow = ShowLedger::Now();
      OnAdArrived();
    }
  }
  // The flags settle before the callback runs, so a callback that calls Load or Show meets a
  // finished load.
  placement.countLoad = 0;
  placement.isLoading = false;
  placement.isloaded = true;
  AdsHelper& helper = *adapter_.advhelper;
  if (placement.isShow && helper.banner.bnCurrShow == adapter_.adsType) HideOtherBanners();
  TakeAndCall(placement.cbLoad, AD_LOAD_OK);
  if (descriptor_.type != PluginAdType::Rect) helper.onBannerLoadOk(adapter_.adsType);
}

// A failure with no load in progress is ignored. When no lower floor is left, the caller hears
// first, then the helper for the kinds in rotation, then the OnExhausted hook.
template <class Placement>
void BannerMachine<Placement>::OnLoadFail(Placement& placement) {
  if (!placement.isLoading) return;
  if (!StepToLowerFloor(placement.adECPM, isNew)) {
    return GiveUp(placement, [this] {
      if (IsInRotation() && adapter_.advhelper) adapter_.advhelper->onBannerLoadFail(adapter_.adsType);
      OnExhausted();
    });
  }
  // In high-priority mode the waterfall ends at the first floor outside that group. If floors 0
  // and 1 are in it and floor 1 fails, the step to floor 2 resets the index to 0 and reports the
  // failure, without telling the helper or calling OnExhausted.
  const bool isHighOnly = IsInRotation() && shared_.isShowHighPriorityBanner;
  if (!isHighOnly || IsOnHighPriorityFloor(placement.adECPM)) return TryLoad(placement);
  placement.adECPM.idxCurrEcpm = 0;
  GiveUp(placement);
}

// The load ends at once, but the report is queued, so the callback does not run inside the
// plug-in's event.
template <class Placement>
void BannerMachine<Placement>::GiveUp(Placement& placement, Action afterReport) {
  placement.isLoading = false;
  AdsProcessCB::Enqueue(placement.Guarded([&placement, afterReport = std::move(afterReport)] {
    TakeAndCall(placement.cbLoad, AD_LOAD_FAIL);
    if (afterReport) afterReport();
  }));
}

// The wish to show is recorded and sent to the plug-in before looking for an ad, so a later
// arrival can fill the view. With a loaded floor the other banners make way immediately.
template <class Placement>
bool BannerMachine<Placement>::Show(const std::string& name, AD_BANNER_POS pos, AdCallBack cb, const SendShow& send) {
  Placement* placement = LookUp(name);
  if (!placement) {
    Report(cb, AD_LOAD_FAIL);
    return false;
  }
  placement->isShow = true;
  placement->posBanner = pos;
  send(placement->placement);
  const AdECPMItem* floor = FirstLoadedFloor(placement->adECPM);
  if (floor) {
    SetReallyShown(*placement, true);
    HideOtherBanners();
    OnAdShownAgain();
  }
  // The running load takes over the callback, and the result is false even if an earlier ad has
  // just been put on screen.
  if (placement->isLoading) {
    placement->cbLoad = std::move(cb);
    return false;
  }

  isNew = false;
  if (descriptor_.type != PluginAdType::Rect) placement->adECPM.idxCurrEcpm = 0;
  if (!floor) {
    Load(name, std::move(cb));
    return false;
  }
  // The plug-in refreshes a banner-native itself.
  const int64_t reloadMs = SaturatingMultiply<int64_t>(adapter_.advhelper->currConfig.timeReloadBanner, kMsPerSecond);
  // With timeReloadBanner at 30, an ad stamped 29,999 ms ago is kept and one at 30,000 ms is
  // reloaded. An ad that loaded while unwanted has no stamp and is reloaded at its first show.
  // Either way the present ad counts as shown.
  const bool isStale = !floor->timeShow || ShowLedger::Since(*floor->timeShow) >= reloadMs;
  if (isStale && descriptor_.type != PluginAdType::BannerNative) Reload(*placement);
  Report(cb, AD_SHOW);
  return true;
}

template <class Placement>
void BannerMachine<Placement>::Reload(Placement& placement) {
  // Set before the wait, so that a Load or Show in the meantime does not start a second waterfall.
  placement.isLoading = true;
  descriptor_.reloadTimer->Stop();
  adapter_.CallAfter(kReloadWaitSeconds, TimeMode::Scaled,
                     placement.Guarded([this, &placement] { StartWaterfall(placement); }));
}

// An impression that comes after Withdraw records the banner as not shown, because isShow is
// already false. The exchange on isCheckNewIds lets the rebuilt floors clear isloaded once per
// placement, not at each impression.
template <class Placement>
void BannerMachine<Placement>::OnImpression(Placement& placement) {
  SetReallyShown(placement, placement.isShow);
  // The next load request then runs over the refreshed floors.
  if (isNew && !std::exchange(placement.isCheckNewIds, true)) placement.isloaded = false;
  if (shared_.isBannerHigh && IsOnHighPriorityFloor(placement.adECPM) && adapter_.advhelper->statusLogicIron > 0) {
    HideOtherBanners();
  }
}

template <class Placement>
void BannerMachine<Placement>::OnClick() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
}

template <class Placement>
void BannerMachine<Placement>::OnPaid(const PluginAdEvent& event) const {
  ReportAdmobRevenue(descriptor_.revenueFormat, event);
  for (const std::string& name : descriptor_.paidEvents) AdReports::Event(name);
}

template <class Placement>
void BannerMachine<Placement>::HideOtherBanners() const {
  if (IsInRotation()) adapter_.advhelper->hideOtherBanner(adapter_.adsType);
}

// Covers all placements, since they share the plug-in's one view. The loaded flags stay, so a
// hidden ad can be shown again.
template <class Placement>
void BannerMachine<Placement>::Withdraw() {
  for (Placement* placement : placements_.All()) {
    placement->isShow = false;
    SetReallyShown(*placement, false);
  }
}

template <class Placement>
void BannerMachine<Placement>::Hide() {
  Withdraw();
  descriptor_.sendHide();
}

template <class Placement>
void BannerMachine<Placement>::Destroy() {
  Withdraw();
  // Without this, Load would return early for the kinds that keep a loaded ad.
  for (Placement* placement : placements_.All()) placement->isloaded = false;
  descriptor_.sendDestroy ? descriptor_.sendDestroy() : descriptor_.sendHide();
}

// The template bodies live in this source file, so a further placement type needs its own
// instantiation here and its own LookUp.
template class BannerMachine<AdPlacementBanner>;
template class BannerMachine<AdPlacementNative>;

}  // namespace plumfall
