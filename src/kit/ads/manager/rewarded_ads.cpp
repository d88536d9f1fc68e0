/*
 * Takes a request for a rewarded ad through its gates, shows it on the first network in the order
 * that accepts, and preloads the next one. The shown ad's states come back through OnState, which
 * relays them to the caller or ends the show. The caller's callback lives in an AdStack shared
 * with the second ad, so both report to the same place. The ledger carries the stamps, allowance
 * and show lock from one request to the next.
 */
#include "kit/ads/manager/rewarded_ads.h"

#include "base/format.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/manager/second_ad.h"

namespace plumfall {
namespace {

SecondAdRequest SecondAdFor(const RewardedRequest& first, int level) {
  return {.placement = first.placement,
          .level = level,
          .firstAd = AdKind::Rewarded,
          .isShowLoad = true,
          .isautoClosentfullwhenClick = first.isautoClosentfullwhenClick};
}

std::string NetworkEvent(const AdsBase& adapter) { return Format("show_ads_reward_{}", adapter.adsType); }

}  // namespace

// The day's allowance is tested first, so a spent day is not mistaken for a short wait, which
// would start a preload in showGift. With giftDeltatime at 30000, 29999 ms since the last stamp is
// TooSoon and 30000 is Open.
ShowGate RewardedAds::checkShowGift() const {
  if (ledger_.countGiftShowOfDay.IsSpent()) return ShowGate::SpentForToday;
  return ShowLedger::Since(ledger_.tGiftShow) >= rules_.giftDeltatime ? ShowGate::Open : ShowGate::TooSoon;
}

int RewardedAds::showGift(const RewardedRequest& request, AdCallBack cb) {
  // With ads removed the reward is granted without a show: the caller hears AD_REWARD_OK and no
  // closing state, and the ledger is untouched.
  if (AdsHelper::isRemoveAds(1)) {
    Report(cb, AD_State::AD_REWARD_OK);
    return gift_result::kShown;
  }
  if (helper_.isDisableAds(AdKind::Rewarded)) return gift_result::kDisabled;
  if (!ledger_.PassShowLock()) return gift_result::kAnotherAdOpen;
  helper_.levelCurr4Gift = request.level;
  const ShowGate gate = checkShowGift();
  if (gate == ShowGate::TooSoon) loadGift4ThisTurn(request.placement, request.level, {});
  if (gate != ShowGate::Open) return gift_result::kRationed;

  AdReports::Event("show_ads_reward_call");
  const bool isSameFamily =
      checkAdShowIsSame(second_.full2WillShow(request.placement, request.level), giftWillShow(request.placement));
  const auto stack = std::make_shared<AdStack>(std::move(cb));
  const AdsBase* adapter = showGiftCircle(request, stack, isSameFamily ? SecondAd::kFirstAdDelaySeconds : 0);
  if (!adapter) {
    AdReports::EventIfOffline("show_ads_reward_fail_not_con");
    loadGift4ThisTurn(request.placement, request.level, {});
    return gift_result::kNotLoaded;
  }

  AdReports::Event("show_ads_total");
  ShowLedger::logCountTotal();
  ledger_.CountShow(AdKind::Rewarded, request.placement);
  if (request.isAllowShow2 && second_.StacksAtOpen(AdKind::Rewarded)) {
    SecondAdRequest second = SecondAdFor(request, request.level);
    second.delayMs = SecondAd::kDelayMs;
    second.firstNetwork = adapter->giftAdNetwork;
    second_.showFull2(second, stack);
  }
  AdsHelper::CBShowFullGift->Emit(AdsHelper::kGiftShown);
  return gift_result::kShown;
}

RotationWalk RewardedAds::Walk() const {
  return {rules_.giftStepShowCircle, rules_.giftStepShowRe, orders_.idxGiftShowCircle};
}

AdsBase* RewardedAds::HighPriorityAdapter(const std::string& placement) const {
  AdsBase* admob = helper_.adsAdmobMy.Get();
  const bool goesFirst =
      admob && admob->getGiftLoaded(placement) == AdsBase::kLoadedHigh && helper_.statusLogicIron > 0;
  return goesFirst ? admob : nullptr;
}

// Follows the same order as showGiftCircle but steps with Next, so that a forecast leaves the
// rotation where it is. Keep the two in step, or the same-family check in showGift compares with
// the wrong network.
std::string RewardedAds::giftWillShow(const std::string& placement) const {
  if (HighPriorityAdapter(placement)) return "admob";
  RotationWalk walk = Walk();
  while (const std::optional<int> code = walk.Next()) {
    AdsBase* adapter = orders_.Serving(*code);
    if (adapter && adapter->getGiftLoaded(placement) > 0) return adapter->giftAdNetwork;
  }
  return {};
}

AdsBase* RewardedAds::showGiftCircle(const RewardedRequest& request, const AdStackRef& stack, float timeDelay) {
  ledger_.setIsAdsShowing(false);
  // An AdMob ad shown here leaves idxGiftShowCircle alone, so the circle does not lose a turn.
  if (AdsBase* admob = HighPriorityAdapter(request.placement); admob && ShowOn(*admob, request, stack, timeDelay)) {
    AdReports::Event(NetworkEvent(*admob) + "_high");
    return admob;
  }
  RotationWalk walk = Walk();
  // The position moves even past a network without an ad: in a circle of three at 0, if the first
  // has nothing and the second shows, it ends at 2.
  while (const std::optional<int> code = walk.NextMoving(orders_.idxGiftShowCircle)) {
    AdsBase* adapter = orders_.Serving(*code);
    if (!adapter || adapter->getGiftLoaded(request.placement) <= 0) continue;
    if (ShowOn(*adapter, request, stack, timeDelay)) return adapter;
  }
  return nullptr;
}

bool RewardedAds::ShowOn(AdsBase& adapter, const RewardedRequest& request, const AdStackRef& stack, float timeDelay) {
  const auto start = [&](AdCallBack relay) { return adapter.showGift(request.placement, timeDelay, std::move(relay)); };
  // Captures the request and the stack by value, since states can arrive after the caller's
  // references are gone; start borrows them and must not outlive this call.
  const auto handler = [this, request, stack](AD_State state) { OnState(request, stack, state); };
  if (!tracker_.Start(stack, AdKind::Rewarded, start, handler)) return false;
  // Reached after acceptance, so a refused try takes nothing from the day's allowance.
  ledger_.countGiftShowOfDay.Spend();
  ledger_.BeginShow(false);
  ledger_.tGiftShow = ledger_.tShowAdsCheckContinue = ShowLedger::Now();
  AdReports::Event("show_ads_reward");
  AdReports::Event(NetworkEvent(adapter));
  return true;
}

void RewardedAds::OnState(const RewardedRequest& request, const AdStackRef& stack, AD_State state) {
  if (state == AD_State::AD_SHOW) ledger_.HideBackdrop();
  if (!EndsShow(state)) return Report(stack->caller, state);
  // Stamped again at the end, so the spacing runs from the close and not from the opening.
  ledger_.tGiftShow = ShowLedger::Now();
  tracker_.End(stack, state, [&] {
    if (!request.isAllowShow2 || !second_.StacksAtClose(AdKind::Rewarded)) return;
    second_.showFull2(SecondAdFor(request, helper_.levelCurr4Full), stack);
  });
}

void RewardedAds::loadGift4ThisTurn(const std::string& placement, int level, AdCallBack cb) {
  if (!helper_.isinitCall() || helper_.isDisableAds(AdKind::Rewarded)) return;
  // The previous preload's callback is dropped unanswered here. On a spent day the new one is not
  // called either.
  cbGiftLoad_ = nullptr;
  if (ledger_.countGiftShowOfDay.IsSpent()) return;
  cbGiftLoad_ = std::move(cb);
  if (rules_.giftStepShowCircle.empty() && rules_.giftStepShowRe.empty()) orders_.initListGift();

  const auto load = [this, placement](int code, AdCallBack handler) {
    AdsBase* adapter = orders_.Serving(code);
    if (adapter) adapter->loadGift(placement, std::move(handler));
    return adapter != nullptr;
  };
  // AD_LOAD_OK_WAIT also passes the preload on to the next network, while a state other than these
  // two ends the walk as loaded.
  const auto movesOn = [](AD_State state) {
    return state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT;
  };
  waterfall_.Reset(Walk());
  waterfall_.Step({load, movesOn, [this](AD_State state) { TakeAndCall(cbGiftLoad_, state); }});
  if (level >= rules_.full2LevelStart && second_.StacksAtOpen(AdKind::Rewarded))
    second_.loadFull2(placement, level, {});
}

bool RewardedAds::isGift4Show(const std::string& placement, bool isAll) const {
  return !helper_.isDisableAds(AdKind::Rewarded) &&
         AnyLoaded(rules_.giftStepShowCircle, rules_.giftStepShowRe, isAll, &AdsBase::getGiftLoaded, placement);
}

}  // namespace plumfall
