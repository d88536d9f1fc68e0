/*
 * Decides whether a second full-screen ad may join a first one, shows it and preloads it.
 * showFull2 passes the gate and walks the rotation until an adapter accepts, and RecordShow then
 * books the show. The ad's states come back through OnState, which turns them into AD_SHOW2,
 * AD_CLOSE2 and AD_SHOW_FAIL2, so the caller can tell the two ads apart. The stack belongs to both
 * ads, and the rotation position moves with shows, not with preloads or forecasts.
 */
#include "kit/ads/manager/second_ad.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "kit/ads/ad_names.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using namespace ad_network;

// The values of `full2TypeShow`.
enum StackRule {
  // The numbers come in through the rules, so the order of these members is fixed: 1 to 3 stack at
  // the opening, 4 to 6 at the close.
  kAtInterstitialOpen = 1,
  kAtRewardedOpen,
  kAtEitherOpen,
  kAtInterstitialClose,
  kAtRewardedClose,
  kAtEitherClose,
};

// So soon after the very first start, a second ad is preloaded although it may not show yet.
constexpr int64_t kEarlyPreloadMs = 20000;
constexpr int kDefaultCloseSeconds = 3;
constexpr char kAdMobName[] = "admob";

struct SecondAdSource {
  int code;
  Handle<AdsBase> AdsHelper::*adapter;
  const char* event;
};

// A code needs a row here to count as a second ad; without one AdapterFor gives null and loadFull2
// skips it.
constexpr SecondAdSource kSources[] = {
    {kAdMobLower, &AdsHelper::adsAdmobMyLower, "show_ads_full2_10"},
    {kAdMobNativeFull, &AdsHelper::adsAdmobMy, "show_ads_full2_nt"},
    {kAdMobAppOpen, &AdsHelper::adsAdmobMy, "show_ads_full2_open"},
    {kMaxPlugIn, &AdsHelper::adsApplovinMaxMy, "show_ads_full2_nt6"},
    {kMaxAppOpen, &AdsHelper::adsApplovinMaxMy, "show_ads_full2_open6"},
};

using NetworkFamily = std::array<std::string_view, 3>;

constexpr NetworkFamily kFamilies[] = {
    {"google", "admob", "admanager"}, {"applovin", "max"},   {"fb", "facebook", "meta"}, {"mintegral"},
    {"pangle", "bytedance"},          {"vungle", "liftoff"},
};

bool IsOfFamily(std::string_view name, const NetworkFamily& family) {
  const std::string lower = ToLower(name);
  // Families with fewer than three names have empty slots, and an empty key would be found in
  // every name.
  return std::ranges::any_of(family, [&](std::string_view key) { return !key.empty() && ContainsText(lower, key); });
}

const SecondAdSource* SourceOf(int code) {
  const auto found = std::ranges::find(kSources, code, &SecondAdSource::code);
  return found == std::end(kSources) ? nullptr : found;
}

// Swaps the first ad's prefix for the second ad's. A name that already has it comes back
// unchanged, which matters because showFull2 hands its converted name to loadFull2, which converts
// again.
std::string SecondAdName(const std::string& first) {
  if (first.starts_with(kSecondAdPrefix)) return first;
  for (const std::string_view prefix : {kGiftPrefix, kFullPrefix}) {
    if (first.starts_with(prefix)) return ReplaceAll(first, prefix, kSecondAdPrefix);
  }
  return WithPrefix(kSecondAdPrefix, first);
}

}  // namespace

// The family of fullgiftadnet decides: "AdMob" against "google" is true, while a network outside
// the table gives false even against its own name.
bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet) {
  for (const NetworkFamily& family : kFamilies) {
    if (IsOfFamily(fullgiftadnet, family)) return IsOfFamily(namefg1, family);
  }
  return false;
}

bool SecondAd::StacksAtOpen(AdKind firstAd) const {
  const int own = firstAd == AdKind::Rewarded ? kAtRewardedOpen : kAtInterstitialOpen;
  return rules_.full2TypeShow == own || rules_.full2TypeShow == kAtEitherOpen;
}

bool SecondAd::StacksAtClose(AdKind firstAd) const {
  const int own = firstAd == AdKind::Rewarded ? kAtRewardedClose : kAtInterstitialClose;
  return rules_.full2TypeShow == own || rules_.full2TypeShow == kAtEitherClose;
}

// Shows, preloads and forecasts all pass here, and TooSoon is the answer that makes showFull2
// preload. The daily allowance it reads is the interstitials', not one of its own.
ShowGate SecondAd::checkShowFull2(int level, bool is4Load) {
  if (int64_t{level} + (is4Load ? 1 : 0) < rules_.full2LevelStart) return ShowGate::NotStarted;
  if (ledger_.countFullShowOfDay.IsSpent()) return ShowGate::SpentForToday;
  if (ShowLedger::InterstitialsEver() < rules_.full2CountFull) return ShowGate::NotStarted;
  const int64_t sinceFirstOpen = ledger_.SinceFirstOpen();
  const int64_t sinceStart = ledger_.SinceSessionStart();
  if (sinceFirstOpen >= rules_.full2Starttime && sinceStart >= rules_.full2Sessiontime) {
    return ShowLedger::Since(ledger_.tFull2Show) >= rules_.full2Deltatime ? ShowGate::Open : ShowGate::TooSoon;
  }
  // Both times must be under 20 s, as in the first session: 5 s into it gives TooSoon, but 5 s
  // into a run a day later gives NotStarted.
  return std::max(sinceFirstOpen, sinceStart) < kEarlyPreloadMs ? ShowGate::TooSoon : ShowGate::NotStarted;
}

RotationWalk SecondAd::Walk() const {
  return {rules_.full2StepShowCircle, rules_.full2StepShowRe, orders_.idxFull2ShowCircle};
}

AdsBase* SecondAd::AdapterFor(int code) const {
  const SecondAdSource* source = SourceOf(code);
  return source ? (helper_.*source->adapter).Get() : nullptr;
}

void SecondAd::showFull2(const SecondAdRequest& request, const AdStackRef& stack) {
  if (AreInterstitialShowsRemoved() || request.isDuringPlay) return;
  const std::string placement = SecondAdName(request.placement);
  helper_.levelCurr4Full = request.level;
  const ShowGate gate = checkShowFull2(request.level, false);
  if (gate == ShowGate::TooSoon) loadFull2(placement, request.level, {});
  if (gate != ShowGate::Open) return;
  // Counted after the gate, and RecordShow sets it back to 0: with full2Numover at 3 the next two
  // requests return and the third goes on. A failed show leaves the count, so the next request
  // passes as well.
  if (request.ischecknumover && ++deltaloverCountFull2_ < rules_.full2Numover) return;

  AdReports::Event("show_ads_full2_call");
  if (showFull2Circle(placement, request, stack)) return AdsHelper::CBShowFullGift->Emit(AdsHelper::kFullShown);
  AdReports::EventIfOffline("show_ads_full2_fail_not_con");
  loadFull2(placement, request.level, {});
}

bool SecondAd::showFull2Circle(const std::string& placement, const SecondAdRequest& request, const AdStackRef& stack) {
  if (!helper_.adsAdmobMy) return false;
  const AdCallBack handler = [this, stack, first = request.firstAd](AD_State state) { OnState(stack, first, state); };
  RotationWalk walk = Walk();
  // These two codes, if in the order, get another try at the very end; being past the circle, that
  // try does not move the position.
  walk.Repeat(kAdMobNativeFull);
  walk.Repeat(kMaxPlugIn);
  while (const std::optional<int> code = walk.NextMoving(orders_.idxFull2ShowCircle)) {
    const auto show = [&](AdCallBack relay) { return ShowOn(*code, placement, request, std::move(relay)); };
    if (!tracker_.Start(stack, AdKind::Interstitial, show, handler)) continue;
    RecordShow(*code, request.isShowLoad);
    return true;
  }
  return false;
}

// A false answer sends showFull2Circle to the next code. The request's delayMs reaches native ads
// alone; the other branches do not use it.
bool SecondAd::ShowOn(int code, const std::string& placement, const SecondAdRequest& request, AdCallBack handler) {
  AdsBase* adapter = AdapterFor(code);
  if (!adapter) return false;
  switch (FullScreenFormat::Of(code).kind) {
    case FullScreenFormat::Kind::Native:
      return adapter->showNativeFull(placement, true, Prefs().GetInt("cf_time_close_ntfull2", kDefaultCloseSeconds),
                                     request.delayMs, request.isautoClosentfullwhenClick, std::move(handler));
    case FullScreenFormat::Kind::AppOpen:
      return adapter->showOpenAd(placement, true, true, std::move(handler));
    default:
      // One network cannot hold two interstitials open. At a close there is no first network to compare with.
      return !checkAdShowIsSame(kAdMobName, request.firstNetwork) &&
             adapter->showFull(placement, true, 0, std::move(handler));
  }
}

void SecondAd::RecordShow(int code, bool isShowLoad) {
  // The stack counts as one open ad.
  ledger_.setIsAdsShowing(false);
  ledger_.BeginShow(isShowLoad);
  ledger_.isShowFulled = true;
  ledger_.tFullShow = ledger_.tFullImgShow = ledger_.tFull2Show = ledger_.tShowAdsCheckContinue = ShowLedger::Now();
  ledger_.deltaloverCountFull = deltaloverCountFull2_ = 0;
  AdReports::Event("show_ads_full2");
  // SourceOf cannot be null here, because ShowOn got its adapter through the same row.
  AdReports::Event(SourceOf(code)->event);
}

void SecondAd::OnState(const AdStackRef& stack, AdKind firstAd, AD_State state) {
  if (state == AD_State::AD_SHOW) Report(stack->caller, AD_State::AD_SHOW2);
  if (!EndsShow(state)) return;
  CloseWaitOverlay();
  const int64_t now = ledger_.tFull2Show = ShowLedger::Now();
  // The first ad's own stamp moves to the second ad's end: if a rewarded ad closed 10 s earlier,
  // its spacing now starts 10 s later.
  if (firstAd == AdKind::Rewarded) {
    ledger_.tGiftShow = now;
  } else {
    ledger_.tFullShow = ledger_.tFullImgShow = now;
  }
  tracker_.End(stack, state == AD_State::AD_CLOSE ? AD_State::AD_CLOSE2 : AD_State::AD_SHOW_FAIL2);
}

void SecondAd::loadFull2(const std::string& firstPlacement, int level, AdCallBack cb) {
  // The gate test relies on the order of ShowGate's members, so reordering them changes which
  // gates allow a preload.
  const bool isAllowed = !removal_.Blocks(AdKind::Interstitial) && level >= rules_.full2LevelStart &&
                         checkShowFull2(level, true) >= ShowGate::Open;
  if (isAllowed && rules_.full2StepShowCircle.empty()) orders_.initListFull2();
  // A filled fallback list is not enough: with an empty circle the preload fails even if
  // full2StepShowRe has networks.
  if (!isAllowed || rules_.full2StepShowCircle.empty()) return Report(cb, AD_State::AD_LOAD_FAIL);

  const auto load = [this, placement = SecondAdName(firstPlacement)](int code, AdCallBack handler) {
    AdsBase* adapter = SourceOf(code) ? orders_.Serving(code) : nullptr;
    if (adapter) (adapter->*FullScreenFormat::Of(code).load)(placement, std::move(handler));
    return adapter != nullptr;
  };
  waterfall_.Reset(Walk());
  waterfall_.Step({.load = load, .done = std::move(cb)});
}

std::string SecondAd::full2WillShow(const std::string& placement, int level) {
  if (checkShowFull2(level, false) != ShowGate::Open || !helper_.adsAdmobMy || rules_.full2TypeShow <= 0) return {};
  RotationWalk walk = Walk();
  while (const std::optional<int> code = walk.Next()) {
    AdsBase* adapter = AdapterFor(*code);
    const FullScreenFormat format = FullScreenFormat::Of(*code);
    if (!adapter || (adapter->*format.loaded)(placement) <= 0) continue;
    // Stops here instead of looking on, because the native ad is the one expected to show.
    if (format.kind == FullScreenFormat::Kind::Native) return {};
    return *code == kMaxAppOpen ? adapter->fullAdNetwork : kAdMobName;
  }
  return {};
}

bool SecondAd::isFull24Show(const std::string& placement) const {
  return AnyLoaded(rules_.full2StepShowCircle, rules_.full2StepShowRe, true, &AdsBase::getFullLoaded, placement);
}

}  // namespace plumfall
