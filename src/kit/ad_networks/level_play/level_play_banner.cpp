/*
 * Keeps one banner placement in step with the service's banner. Show either displays a loaded ad
 * or starts a load, and the loaded event displays the ad later if it is still wanted. On a
 * placement, isShow means a banner is wanted, isRealShow that it was displayed, and isloaded that
 * an ad is held. Failed loads come back through Retry until the tries run out, and a timer covers
 * a service that never answers. Listen has to run first, since loads finish only through its
 * events.
 */
#include "kit/ad_networks/level_play/level_play_banner.h"

#include "core/util/sdk_util.h"
#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/startup/sdk_manager.h"
#include "platform/mediation_service.h"

namespace plumfall {
namespace {

using enum AD_State;

constexpr float kReloadAfterDestroySeconds = 0.25f;
constexpr float kWatchdogSeconds = 85;
constexpr float kReloadAfterWatchdogSeconds = 2;
constexpr int kSmallestContainerWidth = 10;

// Chooses among three cases. A width up to kAutomaticAdSize gives an adaptive banner as wide as
// the screen; one of 10 or more gives a container of that width, so 320 on a phone becomes 320 by
// 50. Any other width falls back to 728 by 90 on a tablet, or to the default size.
MediatedBannerSize SizeFor(int width, const MediationService& service) {
  const bool isTablet = SdkUtil::isiPad();
  if (width <= kAutomaticAdSize) {
    return {.container = {{service.DeviceScreenWidth(), isTablet ? 100 : 60}}, .isAdaptive = true};
  }
  if (width >= kSmallestContainerWidth) return {.container = {{width, isTablet ? 90 : 50}}};
  return isTablet ? MediatedBannerSize{.fixed = {{728, 90}}} : MediatedBannerSize{};
}

}  // namespace

void LevelPlayBanner::Listen() {
  MediationService::BannerEvents& events = service_.banner;
  events.loaded.Connect(&adapter_, [this](const MediatedAdInfo&) { BannerAdLoadedEvent(); });
  events.loadFailed.Connect(&adapter_, [this](const std::string&) { BannerAdLoadFailedEvent(); });
  events.screenPresented.Connect(&adapter_, [this] { HideOthersIfChosen(); });
  events.clicked.Connect(&adapter_, [] {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
  });
}

bool LevelPlayBanner::Show(const std::string& name, AD_BANNER_POS pos, int width, AdCallBack cb) {
  AdPlacementBanner* adpl = adapter_.getPlBanner(name, BannerKind::Standard);
  if (!adpl) return false;
  const bool hasMoved = posBnCurr_ && *posBnCurr_ != pos;
  // Comes before isShow is set, because Destroy clears it. It also clears isloaded, so a move from
  // top to bottom always takes the loading path below.
  if (hasMoved) Destroy();
  adpl->posBanner = pos;
  adpl->isShow = true;
  adapter_.bnWidth = width;
  if (adpl->isloaded) {
    if (!adpl->isRealShow) Display(*adpl);
    adapter_.advhelper->hideOtherBanner(adapter_.adsType);
    return true;
  }
  posBnCurr_ = pos;
  if (hasMoved) {
    adapter_.StartRoutine(waitLoadBannerWhenDestroy(adpl, std::move(cb)));
  } else {
    Load(name, std::move(cb));
  }
  return false;
}

void LevelPlayBanner::Load(const std::string& name, AdCallBack cb) {
  AdPlacementBanner* adpl = adapter_.getPlBanner(name, BannerKind::Standard);
  if (!adpl) return Report(cb, AD_LOAD_FAIL);
  // Replaces the callback of a load in progress, so only the latest caller hears its result.
  adpl->cbLoad = cb;
  if (adpl->isloaded) return Report(cb, AD_LOAD_OK);
  if (adpl->isLoading) return;
  adpl->countLoad = 0;
  TryLoad(*adpl);
}

Routine LevelPlayBanner::waitLoadBannerWhenDestroy(Handle<AdPlacementBanner> adpl, AdCallBack cb) {
  adpl->cbLoad = std::move(cb);
  // Marked as loading before the pause, so that another Load in that time only leaves its
  // callback. If a load was already running, it will answer the new callback instead.
  if (std::exchange(adpl->isLoading, true)) co_return;
  co_await WaitSeconds(kReloadAfterDestroySeconds);
  adpl->countLoad = 0;
  TryLoad(*adpl);
}

void LevelPlayBanner::TryLoad(AdPlacementBanner& adpl) {
  if (!isServiceReady_ || adpl.countLoad >= adapter_.toTryLoad) {
    adpl.isLoading = false;
    TakeAndCall(adpl.cbLoad, AD_LOAD_FAIL);
    // The helper hears of a failure only when the tries are used up, not when the service has yet
    // to start.
    if (isServiceReady_) adapter_.advhelper->onBannerLoadFail(adapter_.adsType);
    return;
  }
  adpl.isRealShow = adpl.isloaded = false;
  adpl.isLoading = true;
  // Moves on from Idle only. Once the service has answered, the status stays Answered and later
  // timers do nothing.
  if (statusLoadBanner_ == LoadStatus::Idle) statusLoadBanner_ = LoadStatus::Awaited;
  const bool isAtTop = adpl.posBanner == AD_BANNER_POS::TOP;
  service_.LoadBanner(SizeFor(adapter_.bnWidth, service_),
                      isAtTop ? MediatedBannerPosition::Top : MediatedBannerPosition::Bottom);
  adapter_.StartRoutine(waitCheckLoadBannerErr(adpl));
}

Routine LevelPlayBanner::waitCheckLoadBannerErr(Handle<AdPlacementBanner> adpl) {
  co_await WaitSeconds(kWatchdogSeconds);
  if (statusLoadBanner_ != LoadStatus::Awaited) co_return;
  // Back to Idle, so that the retry can arm the watchdog again.
  statusLoadBanner_ = LoadStatus::Idle;
  Destroy();
  adpl->isLoading = false;
  co_await WaitSeconds(kReloadAfterWatchdogSeconds);
  Retry(*adpl);
}

void LevelPlayBanner::Retry(AdPlacementBanner& adpl) {
  if (CountRetry(adpl)) TryLoad(adpl);
}

void LevelPlayBanner::Display(AdPlacementBanner& adpl) {
  adpl.isRealShow = true;
  adapter_.advhelper->hideOtherBanner(ad_network::kLevelPlay);
  service_.DisplayBanner();
}

void LevelPlayBanner::HideOthersIfChosen() {
  AdsHelper& helper = *adapter_.advhelper;
  // A banner that loads late must not hide the one of another network that has been chosen
  // meanwhile.
  if (helper.banner.bnCurrShow == adapter_.adsType) helper.hideOtherBanner(adapter_.adsType);
}

void LevelPlayBanner::BannerAdLoadedEvent() {
  AdPlacementBanner* adpl = adapter_.dicPLBanner.Find(AdsBase::PLBnDefault);
  if (!adpl) return;
  MarkLoaded(*adpl);
  statusLoadBanner_ = LoadStatus::Answered;
  if (adpl->isShow) {
    // A refresh of a displayed ad finds isRealShow set and is not displayed again. A new ad also
    // needs the helper to want banners at this moment.
    if (!adpl->isRealShow && adapter_.advhelper->banner.isShowBanner) Display(*adpl);
    HideOthersIfChosen();
  } else {
    // The banner was hidden or never asked for while it loaded, so it is kept loaded but out of
    // sight.
    Hide();
  }
  TakeAndCall(adpl->cbLoad, AD_LOAD_OK);
  adapter_.advhelper->onBannerLoadOk(adapter_.adsType);
}

void LevelPlayBanner::BannerAdLoadFailedEvent() {
  AdPlacementBanner* adpl = adapter_.dicPLBanner.Find(AdsBase::PLBnDefault);
  if (!adpl) return;
  statusLoadBanner_ = LoadStatus::Answered;
  // A failed refresh leaves the old ad on screen.
  if (!adpl->isLoading) return;
  adpl->isLoading = adpl->isloaded = false;
  AdsProcessCB::Enqueue(adpl->Guarded([this, adpl] { Retry(*adpl); }), kLoadRetrySeconds);
}

void LevelPlayBanner::Hide() {
  // Leaves isloaded and the position alone, so a later Show at the same place can display the ad
  // without a new load.
  for (AdPlacementBanner* adpl : adapter_.dicPLBanner.All()) adpl->isShow = adpl->isRealShow = false;
  service_.HideBanner();
}

void LevelPlayBanner::Destroy() {
  for (AdPlacementBanner* adpl : adapter_.dicPLBanner.All()) adpl->isShow = adpl->isRealShow = adpl->isloaded = false;
  // With no position held, the next Show does not count as a move and loads without the pause.
  posBnCurr_.reset();
  service_.DestroyBanner();
}

}  // namespace plumfall
