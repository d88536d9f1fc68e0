/*
 * Extends the banner machine with what happens around a large ad, and gives the screen back to the
 * standard banner afterwards. For the collapsible banner, ReadRule chooses the follow-up; the open
 * and close events and a per-frame timer then restart the reload timer or end in SwitchToStandard.
 * For the native one, DisplaceBanner hides the standard banner and leaves a mark in helper.banner,
 * which RestoreBanner uses up. Both routes end in ShowStandardBanner.
 */
#include "kit/ad_networks/admob/collapsible_ads.h"

#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

void ShowStandardBanner(const AdsBase& adapter, const std::string& name, AD_BANNER_POS pos, float dxCenter) {
  AdsHelper& helper = *adapter.advhelper;
  helper.showBanner(name, pos, helper.banner.bnOrien, 0, adapter.bnClWidth, helper.banner.bnMaxH, dxCenter);
}

}  // namespace

void CollapsibleBanner::Listen(PluginEvents& events) {
  BannerMachine::Listen(events);
  events.Subscribe(&adapter_, PluginAdType::Collapsible, AdStage::Showed, [this](const PluginAdEvent&) { OnOpen(); });
  On(events, AdStage::Dismissed, [this](const AdPlacementBanner& placement) { OnClose(placement); });
}

// Without a rule nothing follows a collapse. A flag other than 1 or 2 matches no branch and has
// the same effect.
void CollapsibleBanner::ReadRule(const std::string& name) {
  const AdCfPlacement* rule = adapter_.advhelper->getCfAdsPlacement(name, -1);
  flagChangecl2Nm_ = rule ? rule->flagShow : kNothing;
}

void CollapsibleBanner::UpdateSwitch() {
  const AdsHelper& helper = *adapter_.advhelper;
  const int limit = helper.currConfig.timeChangeCl2Banner;
  if (flagChangecl2Nm_ != kSwitchToStandard || !tChangeCl2Nm_.RunsFor(limit)) return;
  const AdPlacementBanner* placement = LookUp(helper.banner.memPlacementBn);
  // Advance gives true only if its second argument is true, which needs a placement, so the
  // pointer can be used below without another test.
  if (tChangeCl2Nm_.Advance(limit, placement && placement->isRealShow)) {
    SwitchToStandard(helper.banner.memPlacementBn, placement->posBanner);
  }
}

void CollapsibleBanner::OnLoaded(AdPlacementBanner& placement) {
  // A new ad starts unclicked. This precedes the base call, which runs the load callback.
  statusShowCl_ = ClickStatus::Unclicked;
  BannerMachine::OnLoaded(placement);
}

void CollapsibleBanner::OnClick() {
  BannerMachine::OnClick();
  statusShowCl_ = ClickStatus::Clicked;
}

void CollapsibleBanner::OnAdArrived() {
  isShowingCollapse = true;
  // A reload does not postpone the switch: 20 s already counted stay counted when the next ad
  // arrives. OnAdShownAgain, in contrast, sets a running timer back to zero and leaves a stopped
  // one alone.
  if (!tChangeCl2Nm_.IsRunning()) tChangeCl2Nm_.Start();
}

void CollapsibleBanner::OnAdShownAgain() {
  isShowingCollapse = true;
  if (tChangeCl2Nm_.IsRunning()) tChangeCl2Nm_.Start();
}

void CollapsibleBanner::OnExhausted() {
  // A failed reload leaves an earlier ad in place; the view is hidden only if none has been shown.
  if (!isShowingCollapse) adapter_.advhelper->hideBannerCollapse(false);
}

bool CollapsibleBanner::PausesReloadWhileOpen() const {
  return adapter_.advhelper->currConfig.typeAutoReloadBannerCl == 0;
}

// The expanded flag is set for any opening, but only one with an unclicked ad is counted, reported
// and allowed to stop the reload timer.
void CollapsibleBanner::OnOpen() {
  adapter_.advhelper->banner.isBannerClExpand = true;
  if (statusShowCl_ != ClickStatus::Unclicked) return;
  ++statusClViewShow_;
  if (PausesReloadWhileOpen()) shared_.tShowBannerCl.Stop();
  AdReports::Event("show_ads_banner_cletr");
}

void CollapsibleBanner::OnClose(const AdPlacementBanner& placement) {
  adapter_.advhelper->banner.isBannerClExpand = false;
  // An opening after a click was not counted, yet its close arrives here too, so the count is held
  // at zero. After two counted openings the closes give 1, then 0, and only the second may restart
  // the timer.
  statusClViewShow_ = std::max(statusClViewShow_ - 1, 0);
  if (flagChangecl2Nm_ == kRestartReloadTimer && PausesReloadWhileOpen() && statusClViewShow_ == 0) {
    shared_.tShowBannerCl.Start();
  }
  if (flagChangecl2Nm_ == kSwitchToStandard) SwitchToStandard(placement.getPlacement, placement.posBanner);
}

// The name is taken by value because UpdateSwitch passes the helper's own string, and the helper
// runs before the name is used. Both timers stop first, so neither fires for the banner that is
// leaving. Any position but TOP becomes BOTTOM.
void CollapsibleBanner::SwitchToStandard(std::string name, AD_BANNER_POS pos) {
  shared_.tShowBannerCl.Stop();
  tChangeCl2Nm_.Stop();
  adapter_.advhelper->hideBannerCollapse(false);
  ShowStandardBanner(adapter_, name, pos == AD_BANNER_POS::TOP ? pos : AD_BANNER_POS::BOTTOM, shared_.bnClDxCenter);
}

void NativeCollapsible::Listen(PluginEvents& events) {
  BannerMachine::Listen(events);
  On(events, AdStage::Showed, [this](AdPlacementNative&) { DisplaceBanner(); });
  On(events, AdStage::FailedToShow,
     [](AdPlacementNative& placement) { placement.isLoading = placement.isloaded = false; });
  On(events, AdStage::Dismissed, [this](AdPlacementNative&) { RestoreBanner(); });
}

// The plug-in is asked even when no ad is loaded, and its answer is the result. The callback hears
// only of an unknown placement.
bool NativeCollapsible::ShowOnce(const std::string& name, const AdCallBack& cb,
                                 const std::function<bool(const std::string&)>& send) {
  AdPlacementNative* placement = LookUp(name);
  if (!placement) {
    Report(cb, AD_State::AD_LOAD_FAIL);
    return false;
  }
  placement->isShow = true;
  const bool isShown = send(placement->placement);
  if (!placement->isloaded) Load(placement->placement, {});
  return isShown;
}

// Replaces the base version without calling it, so no floor is marked, no reload timer starts and
// the helper is not told.
void NativeCollapsible::OnLoaded(AdPlacementNative& placement) {
  isNew = false;
  placement.hasLoaded = placement.isloaded = true;
  placement.isLoading = false;
  placement.countLoad = 0;
  TakeAndCall(placement.cbLoad, AD_State::AD_LOAD_OK);
}

void NativeCollapsible::DisplaceBanner() {
  AdsHelper& helper = *adapter_.advhelper;
  // No mark is left if no banner was showing, so closing the ad will not bring up one that was not
  // there.
  if (!helper.banner.isShowBanner) return;
  helper.banner.statusShowBannerAfterCloseNtCl = 1;
  helper.hideBanner(0, true);
}

void NativeCollapsible::RestoreBanner() {
  AdsHelper& helper = *adapter_.advhelper;
  if (helper.banner.statusShowBannerAfterCloseNtCl != 1) return;
  // Cleared before the banner returns, so a second dismissal does nothing.
  helper.banner.statusShowBannerAfterCloseNtCl = 0;
  helper.prebannerwhenCloseNtCl();
  const std::string name = helper.banner.memPlacementBn;
  ShowStandardBanner(adapter_, name, helper.banner.bnPos, shared_.bnClDxCenter);
}

}  // namespace plumfall
