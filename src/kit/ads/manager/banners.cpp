/*
 * Shows, loads and hides the standard banner by walking the networks one at a time until one of
 * them loads. Show writes the request into the shared BannerState, which the retry, the replay
 * after initialisation and the return after a removal of ads read back. Each load or show first
 * takes a fresh walk from BeginAttempt, and a failed network moves that walk on. A watchdog
 * routine, started by the first show, asks again after a lasting failure as long as no banner has
 * loaded.
 */
#include "kit/ads/manager/banners.h"

#include <algorithm>

#include "base/text.h"
#include "core/resources/game_res.h"
#include "core/util/sdk_util.h"
#include "kit/ads/ad_names.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/manager/network_orders.h"
#include "kit/ads/manager/remove_ads.h"
#include "kit/ads/manager/show_ledger.h"
#include "platform/network.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kExhaustedEvent[] = "ErrShowBanner";
constexpr int kWithoutCloseButton = 2;
// Above zero on purpose: the queue then treats the step as delayed and leaves it for a later pass,
// so a run of skipped networks can't keep one drain going.
constexpr float kNextPassSeconds = 0.001f;
constexpr float kWatchdogSeconds = 20;
constexpr int64_t kSuccessLastsMs = 60000;
constexpr int64_t kRetryAfterMs = 20000;

std::string BannerName(const std::string& placement) {
  // Names pass through here more than once, as when Show hands its finished name to Load, so a
  // converted name has to come out unchanged.
  return WithPrefix(kBannerPrefix, ReplaceAll(placement, kCollapsiblePrefix, kBannerPrefix));
}

std::string CollapsibleName(const std::string& bannerName) {
  return ReplaceAll(bannerName, kBannerPrefix, kCollapsiblePrefix);
}

}  // namespace

int BannerLevel(int lvShow) { return lvShow < 0 ? GameRes::GetLevel(Level_type::Normal) : lvShow; }

Banners::Banners(AdsHelper& helper, NetworkOrders& orders, const RemoveAds& removal)
    : helper_(helper), orders_(orders), removal_(removal), state_(helper.banner) {}

void Banners::Show(const BannerRequest& request, int flagCollapse) {
  HideBackdrop();
  if (removal_.Blocks(AdKind::Banner)) {
    // Only the standard banner is kept: a start after the removal shows it, and no screen's collapsible form.
    if (flagCollapse == 0) withheld_ = request;
    return;
  }
  // Past the removal check this request replaces the withheld one, which must not come back later
  // over it.
  withheld_.reset();
  const std::string name = BannerName(request.placement);
  // A refused collapsible form does not refuse the banner: the request goes on as a standard one.
  if (flagCollapse > 0 && !IsCollapseAllowed(CollapsibleName(name), request)) flagCollapse = 0;
  // Below the configured build version the request ends here, before the state is written, so a
  // replay would still find the earlier request.
  if (SdkUtil::getAndroidBuildVersion() < Prefs().GetInt(ObjectAdsCf::kBannerBuildVersionKey)) return;

  state_.memPlacementBn = name;
  state_.bnPos = request.location;
  state_.bnOrien = request.orien;
  state_.bnWidth = request.width;
  state_.bnMaxH = request.maxH;
  state_.bnDxCenter = request.dxCenter;
  state_.bnNmFlagCl = flagCollapse;
  state_.isShowBanner = true;
  state_.bnIsCl = false;
  BeginAttempt();
  // The request is already remembered at this point, so ReplayWaiting can repeat it once the
  // networks are ready.
  isWaitShowBanner_ = !helper_.isInitSuc();
  if (isWaitShowBanner_) return;

  state_.statusShowBannerAfterCloseNtCl = 0;
  const bool isNativeShown = flagCollapse > 0 && helper_.adsAdmobMy &&
                             helper_.adsAdmobMy->showNtCl(CollapsibleName(name), request.location, request.width,
                                                          request.dxCenter, flagCollapse == kWithoutCloseButton, {});
  state_.isPreBannerWhenCloseNtCl = !isNativeShown;
  if (!isNativeShown) return showBNCircle(name, request.maxH);
  state_.statusShowBannerAfterCloseNtCl = 1;
  // The native ad covers the banner's place for now, so the banner is only loaded, ready to follow
  // when that ad closes.
  Load(name, request.dfFlagShow);
}

bool Banners::IsCollapseAllowed(const std::string& placement, const BannerRequest& request) {
  const AdCfPlacement* rule = helper_.getCfAdsPlacement(placement, request.dfFlagShow);
  // A placement without a rule is allowed. With a rule whose lvStart is 5, level 4 is refused and
  // level 5 passes, provided that its flag is above 0.
  return !rule || (rule->flagShow > 0 && BannerLevel(request.lvShow) >= rule->lvStart);
}

void Banners::Load(const std::string& placement, int dfFlagShow) {
  if (removal_.Blocks(AdKind::Banner)) return;
  const std::string name = BannerName(placement);
  helper_.getCfAdsPlacement(name, dfFlagShow);
  BeginAttempt();
  loadBnCircle(name);
  loadNativeCl4NextShow(name);
}

BannerRequest Banners::Remembered() const {
  // The flag and level of the request are not kept, so a repeated one uses the defaults, 1 and the
  // player's level.
  return {state_.memPlacementBn, state_.bnPos, state_.bnOrien, state_.bnWidth, state_.bnMaxH, state_.bnDxCenter};
}

void Banners::ReplayWaiting() {
  // The flag is cleared before the call because the show may set it again if the networks are
  // still not ready.
  if (!std::exchange(isWaitShowBanner_, false)) return;
  const BannerRequest request = Remembered();
  helper_.showBanner(request.placement, request.location, request.orien, state_.bnNmFlagCl, request.width, request.maxH,
                     request.dxCenter);
}

void Banners::BeginAttempt() {
  if (orders_.listStepShowBNCircle.empty() && orders_.listStepShowBNRe.empty()) orders_.initListBN();
  // Replaces the walk in progress, so a step still pending from an earlier load or show goes on
  // from this new one.
  attempt_ = {orders_.listStepShowBNCircle, orders_.listStepShowBNRe, orders_.idxBNShowCircle};
}

bool Banners::UsesBannerNative(const AdsBase& adapter) const {
  return adapter.adsType == ad_network::kAdMob && helper_.useNativeBn == 1;
}

bool Banners::Skips(const AdsBase& adapter, std::function<void()> nextStep) {
  if (!state_.isShowBNAdsMob || adapter.adsType == ad_network::kAdMob) return false;
  AdsProcessCB::Enqueue(helper_.Guarded(std::move(nextStep)), kNextPassSeconds);
  return true;
}

void Banners::loadBnCircle(const std::string& placement) {
  // Unlike a show, a load leaves the shared rotation index where it is.
  const std::optional<int> code = attempt_.Next();
  AdsBase* adapter = code ? orders_.Registered(*code) : nullptr;
  if (!adapter) return AdReports::Event(kExhaustedEvent);
  const auto tryNext = [this, placement] { loadBnCircle(placement); };
  if (Skips(*adapter, tryNext)) return;
  const AdCallBack handler = helper_.Guarded([tryNext](AD_State state) {
    if (state == AD_State::AD_LOAD_FAIL) tryNext();
  });
  if (UsesBannerNative(*adapter)) return adapter->loadBnNt(placement, handler);
  adapter->loadBanner(placement, handler);
}

void Banners::showBNCircle(const std::string& placement, int maxH) {
  const std::optional<int> code = attempt_.NextMoving(orders_.idxBNShowCircle);
  AdsBase* adapter = code ? orders_.Registered(*code) : nullptr;
  if (!adapter) return AdReports::Event(kExhaustedEvent);
  const auto tryNext = [this, placement, maxH] {
    // The failure may arrive after the banner was hidden, and the walk must not bring it back
    // then.
    if (state_.isShowBanner) showBNCircle(placement, maxH);
  };
  if (Skips(*adapter, tryNext)) return;
  const AdCallBack handler = helper_.Guarded([this, tryNext](AD_State state) {
    // The collapsible banner has become the one in use while this one was loading, so the late
    // arrival is hidden.
    if (state == AD_State::AD_LOAD_OK && state_.bnIsCl) Hide(false);
    if (state == AD_State::AD_LOAD_FAIL) tryNext();
  });

  // Set before the request goes out, because it decides whose banner may appear when a load ends.
  state_.bnCurrShow = adapter->adsType;
  if (UsesBannerNative(*adapter)) {
    adapter->showBnNt(placement, state_.bnPos, state_.bnWidth, maxH, handler, state_.bnDxCenter);
  } else {
    adapter->showBanner(placement, state_.bnPos, state_.bnWidth, maxH, handler, state_.bnDxCenter, false);
  }
  // Only one watchdog runs at a time. The flag is cleared when the routine ends, which lets a
  // later show start another.
  if (std::exchange(isCallReloadBanner_, true)) return;
  statusSince_ = ShowLedger::Now();
  helper_.StartRoutine(Watchdog());
}

Routine Banners::Watchdog() {
  do {
    co_await WaitSeconds(kWatchdogSeconds);
    if (IsNetworkReachable()) CheckLoadStatus();
  } while (!AdsHelper::isRemoveAds());
  // A timed removal may end later in the run and bring the banner back, whose show starts the watch again.
  isCallReloadBanner_ = false;
}

void Banners::CheckLoadStatus() {
  const int64_t age = ShowLedger::Since(statusSince_);
  if (statusLoadBanner_ == LoadStatus::Loaded && age > kSuccessLastsMs) statusLoadBanner_ = LoadStatus::Neutral;
  // Checks come every 20 s or so. A failure 5 s after the watch began is 15 s old at the first
  // check and is left alone, then about 35 s old at the second, which retries.
  if (statusLoadBanner_ != LoadStatus::Failed || age < kRetryAfterMs || isLoadBannerok_) return;
  statusLoadBanner_ = LoadStatus::Neutral;
  // Read before Destroy, which clears it. The remembered fields outlive Destroy, so the show after
  // it can still use them.
  if (!state_.isShowBanner) return;
  Destroy();
  Show(Remembered(), 0);
}

void Banners::OnLoadOk() {
  isLoadBannerok_ = true;
  statusLoadBanner_ = LoadStatus::Loaded;
  statusSince_ = ShowLedger::Now();
}

void Banners::OnLoadFail() {
  // Repeated failures keep the time of the first one. Restarting it each time would let a steadily
  // failing rotation put the retry off without end.
  if (std::exchange(statusLoadBanner_, LoadStatus::Failed) == LoadStatus::Failed) return;
  statusSince_ = ShowLedger::Now();
}

void Banners::HideBackdrop() {
  if (helper_.ImgBgBanner) helper_.ImgBgBanner->SetActive(false);
}

void Banners::Withhold() {
  // Both are read before Hide, which clears the wish and any withheld request. The new one is
  // stored after it for the same reason.
  const bool isWanted = state_.isShowBanner;
  const BannerRequest request = Remembered();
  Hide(false);
  if (isWanted) withheld_ = request;
}

void Banners::OnRemovalChanged() {
  // The request is moved out first, since Show resets withheld_ while it is still reading its
  // argument.
  if (withheld_ && !removal_.Blocks(AdKind::Banner)) Show(*std::exchange(withheld_, std::nullopt), 0);
}

void Banners::Hide(bool isOnlyBn) {
  withheld_.reset();
  HideBackdrop();
  isWaitShowBanner_ = state_.isShowBanner = false;
  for (AdsBase* adapter : orders_.Adapters()) adapter->hideBanner();
  if (helper_.adsAdmobMy) helper_.adsAdmobMy->hideBnNt();
  if (!isOnlyBn) helper_.hideNtCl();
}

void Banners::Destroy() {
  HideBackdrop();
  isWaitShowBanner_ = state_.isShowBanner = false;
  for (AdsBase* adapter : orders_.Adapters()) {
    adapter->hideBanner();
    adapter->destroyBanner();
  }
  if (helper_.adsAdmobMy) helper_.adsAdmobMy->destroyBnNt();
}

void Banners::HideOthers(int typeAdsShow) {
  for (AdsBase* adapter : orders_.Adapters()) {
    if (adapter->adsType != typeAdsShow) adapter->hideBanner();
  }
}

void Banners::loadNativeCl4NextShow(const std::string& placement) {
  if (helper_.adsAdmobMy) helper_.adsAdmobMy->loadNtCl(CollapsibleName(placement), {});
}

void Banners::prebannerwhenCloseNtCl() {
  // Works once per show that went through the rotation. In a list of three, index 2 becomes 1 and
  // index 0 wraps round to 2, while an empty list gives 0.
  if (!std::exchange(state_.isPreBannerWhenCloseNtCl, false) || --orders_.idxBNShowCircle >= 0) return;
  orders_.idxBNShowCircle = std::max(static_cast<int>(orders_.listStepShowBNCircle.size()) - 1, 0);
}

}  // namespace plumfall
