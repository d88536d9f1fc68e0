/*
 * Decides whether an interstitial may show, picks a network that has one loaded, and loads the
 * next. A request passes the removal, lock, count, placement and time checks in showFull, then
 * walks a level band's networks or a fixed list of image ads until one starts. The ledger shared
 * with the other ad kinds keeps the clocks and counts that later requests are measured against,
 * and the show's AdStack links the first ad, a possible second one and the caller's callback.
 * Requests that come too soon or find no ad start a load instead.
 */
#include "kit/ads/manager/interstitials.h"

#include "base/format.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/manager/second_ad.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using namespace ad_network;
using Kind = FullScreenFormat::Kind;

// The least time since the last interstitial for a splash or resume show, which is held to this
// gap and not to the level, session and daily limits.
constexpr int64_t kStartUpDistanceMs = 5000;
// The `typeShowOnPlaying` of a show that leaves the interval clocks alone.
constexpr int kOffTheClock = 2;
constexpr int kAnyImageAd = 4;
// The bits of a preload's `typeImg`.
constexpr int kPreloadNative = 1;
// Bits can be combined: 3 preloads both kinds. Any value above 0 also keeps loadFull4ThisTurn from
// starting the rotation.
constexpr int kPreloadLowerFloor = 2;
// Seconds before the close button of a native ad appears.
constexpr int kDefaultNativeCloseSeconds = 5;
constexpr int kDefaultMultiNativeCloseSeconds = 3;

bool IsStartUp(const std::string& placement) {
  return placement == AdsBase::PLFullSplash || placement == AdsBase::PLFullResume;
}

// Empty for a type that uses the rotation.
NetworkCodes FixedList(int typeShowImg) {
  // The order within a list is the order in which the networks are tried.
  switch (typeShowImg) {
    case 1:
      return {kAdMobNativeFull};
    case 2:
      return {kAdMobLower};
    case 3:
      return {kMaxPlugIn};
    case kAnyImageAd:
      return {kAdMobNativeFull, kAdMobLower, kMaxPlugIn};
    case 5:
      return {kAdMob, kAdMobNativeFull, kAdMobLower, kMaxPlugIn};
    default:
      return {};
  }
}

// An app-open ad is never a first ad: its code asks for that network's interstitial.
FullScreenFormat FormatOf(int code) {
  const FullScreenFormat format = FullScreenFormat::Of(code);
  return format.kind == Kind::AppOpen ? FullScreenFormat::Of(kAdMob) : format;
}

bool ShowOn(AdsBase& adapter, Kind kind, const std::string& placement, bool isDelayShow, AdCallBack handler) {
  if (kind == Kind::Native) {
    const int timeClose = Prefs().GetInt("cf_time_close_ntfull", kDefaultNativeCloseSeconds);
    return adapter.showNativeFull(placement, false, timeClose, 0, true, std::move(handler));
  }
  if (kind == Kind::MultiNative) {
    const int timeClose = Prefs().GetInt("cf_time_close_mntfull", kDefaultMultiNativeCloseSeconds);
    return adapter.showMultiNtFull(placement, timeClose, true, std::move(handler));
  }
  // Only this format takes the delay that leaves room for a second ad. The two native forms above
  // start without it.
  return adapter.showFull(placement, false, isDelayShow ? SecondAd::kFirstAdDelaySeconds : 0, std::move(handler));
}

void ReportNetwork(int code, const AdsBase& adapter) {
  // The code is tested before the adapter's type, so these formats get events of their own
  // whichever adapter serves them.
  if (code == kAdMobNativeFull) return AdReports::Event("show_ads_full_nt");
  if (code == kAdMobMultiNative) return AdReports::Event("show_ads_full_mnt");
  if (code == kMaxPlugIn) return AdReports::Event("show_ads_full_nt6");
  if (adapter.adsType > 0) AdReports::Event(Format("show_ads_full_{}", adapter.adsType));
}

SecondAdRequest SecondAdFor(const InterstitialRequest& first, int level) {
  // Leaves the delay and the first network at their defaults. ShowAllowed fills them in for a
  // second ad that is stacked at the opening.
  return {.placement = first.placement,
          .level = level,
          .isDuringPlay = first.typeShowOnPlaying > 0,
          .isShowLoad = first.isShowLoad,
          .ischecknumover = first.ischecknumover};
}

}  // namespace

int Interstitials::RequestsPerShow(int level) const {
  // Both ends of a band are included and the first match wins, so with overlapping bands the order
  // of the list decides.
  for (const IntervalLevelShowfull& interval : rules_.fullListIntervalShow) {
    if (interval.startlevel <= level && level <= interval.endLevel) return interval.deltal4Show;
  }
  return rules_.fullDefaultNumover;
}

bool Interstitials::IsNextRequestDue(int level) const {
  // The 1 stands for the request still to come, since showFull counts before it compares. With 3
  // requests per show and a count of 2, the next one is due.
  return ledger_.deltaloverCountFull + 1 >= RequestsPerShow(level);
}

bool Interstitials::HasStarted(int level, int64_t sinceFirstOpen) const {
  const SDKManager* sdk = SDKManager::Instance();
  const int session = sdk ? sdk->counSessionGame : 1;
  return session >= rules_.fullSessionStart && level >= rules_.fullLevelStart && sinceFirstOpen >= rules_.fullTimeStart;
}

ShowGate Interstitials::checkShowFull(bool isSplash, int level, bool isCheckDeltaTime) {
  const int64_t sinceFull = ShowLedger::Since(ledger_.tFullShow);
  // Start-up shows leave here, before the daily limit is looked at.
  if (isSplash) return sinceFull > kStartUpDistanceMs ? ShowGate::Open : ShowGate::NotStarted;
  if (!HasStarted(level, ledger_.SinceFirstOpen())) return ShowGate::NotStarted;
  if (ledger_.countFullShowOfDay.IsSpent()) return ShowGate::SpentForToday;
  if (!isCheckDeltaTime || sinceFull >= orders_.fullDeltalTimeCurr()) return ShowGate::Open;
  // With intervals of 30 s and 10 s for images, a request 12 s after an interstitial may show an
  // image ad. If it does, one 8 s after that is too soon, and from 30 s the gate is open again.
  return ShowLedger::Since(ledger_.tFullImgShow) >= rules_.fullImgDeltatime ? ShowGate::ImageOnly : ShowGate::TooSoon;
}

bool Interstitials::showFull(const InterstitialRequest& request, AdCallBack cb) {
  if (AreInterstitialShowsRemoved()) return false;
  if (request.typeShowOnPlaying > 0 && rules_.fullShowPlaying != 1) return false;
  if (!ledger_.PassShowLock()) return false;
  const bool isStartUp = IsStartUp(request.placement);
  // Start-up placements are neither counted nor held back. With 3 requests per show the first two
  // stop here. The count returns to 0 only when an ad shows, so if the third finds none, the
  // fourth passes as well.
  if (request.ischecknumover && !isStartUp && ++ledger_.deltaloverCountFull < RequestsPerShow(request.level)) {
    return false;
  }
  const int flagShow = helper_.getCfAdsPlacement(request.placement, 1)->flagShow;
  if (flagShow < 1) return false;

  KeepInside(orders_.idxFullShowCircle, rules_.fullStepShowCircle);
  const ShowGate gate = checkShowFull(isStartUp, request.level, request.isCheckDeltaTime);
  // Relies on the order of ShowGate: the values below Open, -1 and 0, end the request without
  // loading anything.
  if (gate < ShowGate::Open) return false;
  if (gate != ShowGate::TooSoon) {
    // The placement's flag also picks the ad type: 1 becomes type 0, the rotation, and 2 becomes
    // type 1, the first fixed list.
    Show show{request, flagShow - 1, gate == ShowGate::ImageOnly, std::make_shared<AdStack>(std::move(cb))};
    // Before the interstitial interval is over, the rotation gives way to the image ads, and no
    // second ad may follow. A placement with a fixed list of its own keeps it.
    if (show.isReplaceimgtime && show.typeShowImg < 1) show.typeShowImg = kAnyImageAd;
    if (show.isReplaceimgtime) show.isAllowShow2 = false;
    if (ShowAllowed(show)) return true;
  }
  loadFull4ThisTurn(request.placement, isStartUp, request.level, 0, request.ischecknumover, {});
  return false;
}

bool Interstitials::ShowAllowed(const Show& show) {
  AdReports::Event("show_ads_full_call");
  if (IsStartUp(show.placement)) AdReports::Event("show_ads_full_resume_call");
  // Kept because a second ad requested at the close uses this level.
  helper_.levelCurr4Full = show.level;
  // Has to come before the walk, which starts from the index that a change of band resets.
  EnterBand(show.level);
  const std::optional<int> code = showFullCircle(show, !second_.full2WillShow(show.placement, show.level).empty());
  if (!code) {
    AdReports::EventIfOffline("show_ads_full_fail_not_con");
    return false;
  }
  const std::string network = orders_.Serving(*code)->fullAdNetwork;
  RecordShow(show, *code);
  if (show.isAllowShow2 && second_.StacksAtOpen(AdKind::Interstitial)) {
    SecondAdRequest second = SecondAdFor(show, show.level);
    // A multi-native ad gets its second ad with no delay, the others after the usual one.
    second.delayMs = *code == kAdMobMultiNative ? 0 : SecondAd::kDelayMs;
    second.firstNetwork = network;
    second_.showFull2(second, show.stack);
  }
  // Only now, so that the count of interstitials that a second ad waits for does not include this one.
  ledger_.CountShow(AdKind::Interstitial, show.placement);
  AdsHelper::CBShowFullGift->Emit(AdsHelper::kFullShown);
  return true;
}

const StepLevelShowfull* Interstitials::BandInUse(int level) const {
  const StepLevelShowfull* band = rules_.GetStepLevelShowfull(level);
  // A band with an empty circle counts as no band, so the general lists apply to its levels.
  return band && !band->fullStepShowCircle.empty() ? band : nullptr;
}

void Interstitials::EnterBand(int level) {
  const StepLevelShowfull* band = BandInUse(level);
  if (!band || band->startlevel == lvFullStepStart_ || band->endLevel == lvFullStepEnd_) return;
  lvFullStepStart_ = band->startlevel;
  lvFullStepEnd_ = band->endLevel;
  // The old index counted places in the previous band's list. Going from level 10 to 11 with bands
  // 1-10 and 11-20 starts the new list at its first network.
  orders_.idxFullShowCircle = 0;
}

RotationWalk Interstitials::Walk(int level) const {
  if (const StepLevelShowfull* band = BandInUse(level)) {
    return {band->fullStepShowCircle, band->fullStepShowRe, orders_.idxFullShowCircle};
  }
  return {rules_.fullStepShowCircle, rules_.fullStepShowRe, orders_.idxFullShowCircle};
}

std::optional<int> Interstitials::showFullCircle(const Show& show, bool isDelayShow) {
  ledger_.setIsAdsShowing(false);
  const NetworkCodes fixed = FixedList(show.typeShowImg);
  // A fixed list is passed as the fallback of an empty circle with index 0, so it is tried from
  // its start and not from the rotation's shared index.
  RotationWalk walk = fixed.empty() ? Walk(show.level) : RotationWalk({}, fixed, 0);
  // The handler holds its own copy of the show, and with it a share of the stack, because states
  // arrive after this method has returned.
  const AdCallBack handler = [this, show](AD_State state) { OnState(show, state); };
  while (const std::optional<int> code = walk.NextMoving(orders_.idxFullShowCircle)) {
    AdsBase* adapter = orders_.Serving(*code);
    const FullScreenFormat format = FormatOf(*code);
    if (!adapter || (adapter->*format.loaded)(show.placement) <= 0) continue;
    const auto start = [&](AdCallBack relay) {
      return ShowOn(*adapter, format.kind, show.placement, isDelayShow, std::move(relay));
    };
    // A network that reports an ad can still fail to start it, and the walk then tries the next
    // one.
    if (tracker_.Start(show.stack, AdKind::Interstitial, start, handler)) return code;
  }
  return std::nullopt;
}

void Interstitials::RecordShow(const Show& show, int code) {
  ledger_.countFullShowOfDay.Spend();
  ledger_.BeginShow(show.isShowLoad);
  ledger_.isShowFulled = true;
  // Starts the count of requests towards the next show afresh.
  ledger_.deltaloverCountFull = 0;
  MoveClocks(show);
  if (show.typeShowOnPlaying != kOffTheClock) ledger_.tShowAdsCheckContinue = ShowLedger::Now();

  AdReports::Event("show_ads_total");
  AdReports::Event("show_ads_full");
  ReportNetwork(code, *orders_.Serving(code));
  ShowLedger::logCountTotal();
  if (IsStartUp(show.placement)) AdReports::Event("show_ads_full_resume");
}

void Interstitials::MoveClocks(const Show& show) {
  // Runs at the opening and again at the end, so the interval is measured from when the ad closed.
  if (show.typeShowOnPlaying == kOffTheClock) return;
  ledger_.tFullImgShow = ShowLedger::Now();
  // An image ad shown in place of an interstitial moves only the image clock. The interstitial's
  // own interval keeps running, so such ads can't postpone it.
  if (!show.isReplaceimgtime) ledger_.tFullShow = ledger_.tFullImgShow;
}

void Interstitials::OnState(const Show& show, AD_State state) {
  if (state == AD_State::AD_SHOW) ledger_.HideBackdrop();
  if (state == AD_State::AD_SHOW || EndsShow(state)) CloseWaitOverlay();
  // States that don't end the show go straight to the caller. An ending one goes through the
  // tracker, as a second ad may still join the stack.
  if (!EndsShow(state)) return Report(show.stack->caller, state);
  MoveClocks(show);
  tracker_.End(show.stack, state, [&] {
    if (!show.isAllowShow2 || !second_.StacksAtClose(AdKind::Interstitial)) return;
    second_.showFull2(SecondAdFor(show, helper_.levelCurr4Full), show.stack);
  });
}

bool Interstitials::MayPreload(bool isSplash, int level, bool ischecknumover) {
  if (removal_.Blocks(AdKind::Interstitial)) return false;
  // Loads only when the next request would reach its count, so that no ad is fetched for a request
  // that is going to be held back.
  if (ischecknumover && !isSplash && !IsNextRequestDue(level)) return false;
  // Loading begins halfway through the delay before the first interstitial.
  const bool hasStarted = HasStarted(level, 2 * ledger_.SinceFirstOpen());
  return (isSplash || hasStarted) && !ledger_.countFullShowOfDay.IsSpent();
}

void Interstitials::loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg,
                                      bool ischecknumover, AdCallBack cb) {
  // Before initialisation the call does nothing and the callback hears nothing.
  if (!helper_.isinitCall()) return;
  // A new load drops the callback of the one before it, even if the new one is then refused.
  cbFullLoad_ = nullptr;
  if (!MayPreload(isSplash, level, ischecknumover)) return Report(cb, AD_State::AD_LOAD_FAIL);
  cbFullLoad_ = std::move(cb);
  if (rules_.fullStepShowCircle.empty() && rules_.fullStepShowRe.empty()) orders_.initListFull();
  KeepInside(orders_.idxFullShowCircle, rules_.fullStepShowCircle);
  // Loading starts at the index from which the next show will start, so the network loaded first
  // is also the one asked first.
  waterfall_.Reset(Walk(level));

  AdsBase* admob = helper_.adsAdmobMy.Get();
  const bool loadsNative = admob && (typeImg & kPreloadNative);
  // A splash load adds the lower-floor ad without being asked and, with typeImg 0, still goes on
  // to the rotation.
  const bool loadsLowerFloor = helper_.adsAdmobMyLower && ((typeImg & kPreloadLowerFloor) || isSplash);
  if (loadsNative) admob->loadNativeFull(placement, {});
  if (loadsLowerFloor) helper_.adsAdmobMyLower->loadFull(placement, {});
  if (typeImg > 0) return;

  const auto load = [this, placement](int code, AdCallBack handler) {
    AdsBase* adapter = orders_.Serving(code);
    if (adapter) (adapter->*FormatOf(code).load)(placement, std::move(handler));
    // Tells the waterfall whether an adapter took the request, since without one no state would
    // ever reach the handler.
    return adapter != nullptr;
  };
  waterfall_.Step({.load = load, .done = [this](AD_State state) { TakeAndCall(cbFullLoad_, state); }});

  // Prepares a companion to the first ad: the second ad where one may be stacked at this level,
  // otherwise a native ad, unless an image ad was already requested above.
  if (level >= rules_.full2LevelStart && second_.StacksAtOpen(AdKind::Interstitial) &&
      placement != AdsBase::PLFullResume) {
    second_.loadFull2(placement, level, {});
  } else if (admob && !loadsNative && !loadsLowerFloor) {
    admob->loadNativeFull(placement, {});
  }
}

bool Interstitials::isFull4Show(const std::string& placement, bool isAll) const {
  // Each code is asked for its interstitial, even one that FormatOf maps to a native format, so a
  // loaded native ad alone does not count here.
  return AnyLoaded(rules_.fullStepShowCircle, rules_.fullStepShowRe, isAll, &AdsBase::getFullLoaded, placement);
}

bool Interstitials::hasFullLoaded(const std::string& placement, bool incluseImg) const {
  NetworkCodes codes = rules_.fullStepShowCircle;
  codes.insert(codes.end(), rules_.fullStepShowRe.begin(), rules_.fullStepShowRe.end());
  if (!incluseImg) std::erase(codes, kAdMobLower);
  // Both lists are joined into one circle, which makes the fallback count whether or not the
  // circle is empty.
  return AnyLoaded(codes, {}, false, &AdsBase::getFullLoaded, placement);
}

bool Interstitials::checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                      bool ischecknumover) {
  if (removal_.Blocks(AdKind::Interstitial)) return false;
  if (isShowOnPlaying && rules_.fullShowPlaying != 1) return false;
  if (!ledger_.PassShowLock()) return false;
  // Asks about the next request without counting it, so a caller may check as often as it likes
  // and the count towards a show stays the same.
  if (ischecknumover && !isSplash && !IsNextRequestDue(level)) return false;
  const ShowGate gate = checkShowFull(isSplash, level, true);
  return (gate == ShowGate::Open || gate == ShowGate::ImageOnly) && isFull4Show(placement, true);
}

}  // namespace plumfall
