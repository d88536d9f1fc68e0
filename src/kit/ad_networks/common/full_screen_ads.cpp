/*
 * Takes one full-screen format from load to close, over placements that the adapter owns. TryLoad
 * asks for one floor; OnLoaded then answers the caller, or OnLoadFail steps down and asks again.
 * Show hands a loaded ad to the plug-in, and a dismissal or a failure to show ends in EndShow,
 * which frees the placement and queues the result. Names from callers go through LookUp, while
 * events carry a placement's own name and go through Find. The reward and second-ad flags are the
 * adapter's, so its formats share the reward flag.
 */
#include "kit/ad_networks/common/full_screen_ads.h"

#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {

using enum AD_State;

FullScreenAds::FullScreenAds(AdsBase& adapter, FullScreenDescriptor descriptor)
    : adapter_(adapter), descriptor_(std::move(descriptor)) {}

void FullScreenAds::Listen(PluginEvents& events) {
  constexpr std::pair<AdStage, void (FullScreenAds::*)(const PluginAdEvent&)> kHandlers[] = {
      {AdStage::Loaded, &FullScreenAds::OnLoaded},
      {AdStage::LoadFail, &FullScreenAds::OnLoadFail},
      {AdStage::Showed, &FullScreenAds::OnShowed},
      {AdStage::Click, &FullScreenAds::OnClick},
      {AdStage::FailedToShow, &FullScreenAds::OnFailedToShow},
      {AdStage::Dismissed, &FullScreenAds::OnDismissed},
      {AdStage::FinishShow, &FullScreenAds::OnFinishShow},
      {AdStage::Reward, &FullScreenAds::OnReward},
      {AdStage::Paid, &FullScreenAds::OnPaid},
  };
  for (const auto& [stage, handler] : kHandlers) {
    // The owner is the adapter but the handler holds a bare `this`, which is sound while this
    // object is a member of that adapter.
    events.Subscribe(&adapter_, descriptor_.type, stage, std::bind_front(handler, this));
  }
}

// Uses the adapter's own lookup, which may answer with a placement other than the one named. Code
// that goes on to talk to the plug-in must therefore use the found placement's own name.
AdPlacementFull* FullScreenAds::LookUp(const std::string& name, bool is4Show) {
  switch (descriptor_.type) {
    case PluginAdType::AppOpen:
      return adapter_.getPlOpenAd(name);
    case PluginAdType::NativeFull:
      return adapter_.getPlNtFull(name, is4Show);
    case PluginAdType::MultiNativeFull:
      return adapter_.getPlMultiNtFull(name, is4Show);
    case PluginAdType::Rewarded:
      return adapter_.getPlGift(name);
    default:
      return adapter_.getPlFull(name, is4Show);
  }
}

AdPlacementFull* FullScreenAds::Find(const std::string& ownName) const {
  switch (descriptor_.type) {
    case PluginAdType::AppOpen:
      return adapter_.dicPLOpenAd.Find(ownName);
    case PluginAdType::NativeFull:
      return adapter_.dicPLNtFull.Find(ownName);
    case PluginAdType::MultiNativeFull:
      return adapter_.dicPLMultiNtFull.Find(ownName);
    case PluginAdType::Rewarded:
      return adapter_.dicPLGift.Find(ownName);
    default:
      return adapter_.dicPLFull.Find(ownName);
  }
}

bool* FullScreenAds::SecondAdFlag() const {
  switch (descriptor_.type) {
    case PluginAdType::AppOpen:
      return &adapter_.isOpenAd2;
    case PluginAdType::NativeFull:
      return &adapter_.isFullNt2;
    case PluginAdType::Interstitial:
      return &adapter_.isFull2;
    default:
      return nullptr;
  }
}

bool FullScreenAds::IsSecondAd() const { return SecondAdFlag() && *SecondAdFlag(); }

void FullScreenAds::Load(const std::string& name, AdCallBack cb) {
  AdPlacementFull* placement = BeginLoad(LookUp(name, false), std::move(cb));
  if (!placement) return;
  // BeginLoad has already gone to the top floor, so the first failure must step down instead of
  // starting again from there.
  isNew = false;
  TryLoad(*placement);
}

void FullScreenAds::TryLoad(AdPlacementFull& placement) {
  const AdECPMItem* floor = CurrentFloor(placement.adECPM);
  // Recorded for the floor being asked: with idxHighPriority 1, floors 0 and 1 are high and floor
  // 2 is not.
  placement.isAdHigh = floor && IsOnHighPriorityFloor(placement.adECPM);
  // With three floors and toTryLoad 2, floors 0, 1 and 2 are asked with countLoad 0, then floor 2
  // again with countLoad 1. When that fails too, the next retry arrives with countLoad 2 and ends
  // the load.
  if (placement.countLoad >= adapter_.toTryLoad) return TakeAndCall(placement.cbLoad, AD_LOAD_FAIL);
  if (!floor || (descriptor_.isUsableId && !descriptor_.isUsableId(floor->adsId))) return AbandonLoad(placement);
  placement.isLoading = true;
  placement.isloaded = false;
  descriptor_.sendLoad(placement.placement, floor->adsId);
}

void FullScreenAds::OnLoaded(const PluginAdEvent& event) {
  AdPlacementFull* placement = Find(event.placement);
  if (!placement) return;
  if (descriptor_.type == PluginAdType::AppOpen && !event.netName.empty()) adapter_.fullAdNetwork = event.netName;
  isNew = false;
  // Marked before the callback is called, so a caller that shows the ad from it finds it loaded.
  MarkLoaded(*placement);
  TakeAndCall(placement->cbLoad, AD_LOAD_OK);
}

void FullScreenAds::OnLoadFail(const PluginAdEvent& event) {
  AdPlacementFull* placement = Find(event.placement);
  if (!placement) return;
  placement->isLoading = placement->isloaded = false;
  if (StepToLowerFloor(placement->adECPM, isNew)) return TryLoad(*placement);
  // The index stays on the last floor, so the retry asks that floor again. CountRetry looks at the
  // state anew because another load may have started during the wait.
  const auto retry = [this, placement] {
    if (CountRetry(*placement)) TryLoad(*placement);
  };
  AdsProcessCB::Enqueue(placement->Guarded(retry), kLoadRetrySeconds);
}

int FullScreenAds::LoadedLevel(const std::string& name) {
  const AdPlacementFull* placement = LookUp(name, true);
  if (!placement || !placement->isloaded) return 0;
  // Both must hold: the ad was asked for on a high floor, and the index still stands on one.
  return placement->isAdHigh && IsOnHighPriorityFloor(placement->adECPM) ? AdsBase::kLoadedHigh : 1;
}

bool FullScreenAds::DiscardLowFloorAd(const std::string& name) {
  // Level 1 also proves that this lookup finds a placement, which the dereference below relies on.
  if (LoadedLevel(name) != 1) return false;
  AdPlacementFull& placement = *LookUp(name, true);
  placement.isAdHigh = placement.isloaded = false;
  return true;
}

bool FullScreenAds::Show(const std::string& name, FullScreenShow show) {
  AdPlacementFull* placement = LookUp(name, true);
  // The lookup may stand the ad on screen in for the second one, whose callback would displace the first's.
  if (show.isSecondAd && placement && onScreen_.contains(placement->placement)) return false;
  // Set before the checks below, so a show that they decline still changes the flag.
  if (bool* flag = SecondAdFlag()) *flag = show.isSecondAd;
  if (!placement) return false;
  placement->cbShow = nullptr;
  if (!placement->isloaded) return false;

  placement->countLoad = 0;
  placement->cbShow = show.callback;
  if (show.delaySeconds > 0) {
    ShowLater(placement->placement, std::move(show));
  } else if (!show.send(placement->placement)) {
    // A refused ad counts as used up and needs a new load. The caller learns of it from the false
    // result, so the callback is dropped.
    placement->isloaded = false;
    placement->cbShow = nullptr;
    return false;
  }
  // A reward that came late, or before a failure, must not pay for this ad.
  if (IsRewarded()) adapter_.isRewardCom = false;
  // A delayed show counts as on screen from its acceptance, before its command is sent.
  onScreen_.insert(placement->placement);
  return true;
}

void FullScreenAds::ShowLater(const std::string& ownName, FullScreenShow show) {
  const Handle<SDKManager> overlayOwner = show.waitsBehindOverlay ? SDKManager::Instance() : nullptr;
  if (overlayOwner) overlayOwner->showWait4ShowFull();
  const auto send = [this, ownName, overlayOwner, command = std::move(show.send)] {
    // The caller was already told true, so a refusal takes the same path as the plug-in's own
    // failure event, which also removes the name from onScreen_.
    if (!command(ownName)) OnFailedToShow({.placement = ownName});
    if (overlayOwner) overlayOwner->closeWaitShowFull();
  };
  AdsProcessCB::Enqueue(adapter_.Guarded(send), show.delaySeconds);
}

void FullScreenAds::OnShowed(const PluginAdEvent& event) {
  AdPlacementFull* placement = Find(event.placement);
  if (!placement) return;
  if (IsRewarded()) placement->countLoad = 0;
  ReportLater(placement->cbShow, AD_SHOW);
}

void FullScreenAds::OnFailedToShow(const PluginAdEvent& event) { EndShow(event.placement, AD_SHOW_FAIL); }

void FullScreenAds::OnDismissed(const PluginAdEvent& event) {
  // Must come first: it reads isRewardCom and queues copies of cbShow, both of which are cleared
  // below.
  EndShow(event.placement, AD_CLOSE);
  if (IsRewarded()) adapter_.isRewardCom = false;
  if (AdPlacementFull* placement = Find(event.placement)) {
    placement->cbShow = nullptr;
    placement->countLoad = 0;
  }
}

// A rewarded ad gets two reports, the reward's result and then the end: AD_REWARD_OK and AD_CLOSE
// when it was earned, AD_REWARD_FAIL and AD_SHOW_FAIL when it could not be shown. The adapter's
// close hook runs even if the placement is not found.
void FullScreenAds::EndShow(const std::string& ownName, AD_State end) {
  onScreen_.erase(ownName);
  if (AdPlacementFull* placement = Find(ownName)) {
    placement->isLoading = placement->isloaded = false;
    const bool isEarned = end == AD_CLOSE && adapter_.isRewardCom;
    if (IsRewarded()) ReportLater(placement->cbShow, isEarned ? AD_REWARD_OK : AD_REWARD_FAIL);
    ReportLater(placement->cbShow, end);
  }
  IsRewarded() ? adapter_.onGiftClose(ownName) : adapter_.onFullClose(ownName);
}

void FullScreenAds::OnFinishShow(const PluginAdEvent&) {
  if (adapter_.advhelper) adapter_.advhelper->onCloseFullGift(!IsRewarded());
}

void FullScreenAds::OnClick(const PluginAdEvent&) {
  const std::string& name = IsSecondAd() ? descriptor_.secondAdClickEvent : descriptor_.clickEvent;
  if (!name.empty()) AdReports::Event(name);
}

// Nothing is reported yet; EndShow reads the flag when the ad closes.
void FullScreenAds::OnReward(const PluginAdEvent&) { adapter_.isRewardCom = true; }

void FullScreenAds::OnPaid(const PluginAdEvent& event) {
  descriptor_.reportRevenue(event);
  // Revenue is reported for a second ad as well, but its impression is left out of the three
  // counts.
  if (IsSecondAd()) return;
  AdReports::Event("show_ads_total_imp");
  AdReports::Event(IsRewarded() ? "show_ads_reward_imp" : "show_ads_full_imp");
  AdReports::Event(descriptor_.impressionEvent);
}

}  // namespace plumfall
