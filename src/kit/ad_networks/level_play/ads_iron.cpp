/*
 * Drives interstitials and rewarded ads through the mediation service and leaves banners to
 * LevelPlayBanner. InitAds makes the placements and lets the start-up proceed, which connects the
 * events and then initialises the service. Loads and shows set flags and callbacks on a placement;
 * the service's events later update the same flags and answer those callbacks. An interstitial
 * load is a request to the service, whereas a rewarded load only polls until the ready event has
 * marked the placement. The isLoading and isloaded flags are what the two halves share, so each
 * exit path has to leave them right.
 */
#include "kit/ad_networks/level_play/ads_iron.h"

#include "base/log.h"
#include "base/text.h"
#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "kit/analytics/fir_helper.h"
#include "platform/mediation_service.h"

namespace plumfall {
namespace {

using enum AD_State;

constexpr float kReadySeconds = 0.1f;
constexpr float kGiftPollSeconds = 0.5f;
// With half a second between polls, a rewarded load waits at most about 40 * 0.5 = 20 seconds.
constexpr int kGiftPolls = 40;

// Shared by both formats' ready events. The service may announce an ad before InitAds has made the
// placement, and then nothing is recorded here.
void AcceptAd(AdPlacementFull* adpl, std::string& adNetwork, const MediatedAdInfo& info) {
  if (!adpl) return;
  MarkLoaded(*adpl);
  adNetwork = info.adNetwork;
  TakeAndCall(adpl->cbLoad, AD_LOAD_OK);
}

void ReportOpened(const AdPlacementFull* adpl) {
  if (adpl) ReportLater(adpl->cbShow, AD_SHOW);
}

// Only a close ends the show: it drops the callback and gives the next load a fresh count of
// tries. After a failed show the callback stays until a later show replaces it or a close arrives.
void ReportEnd(AdPlacementFull& adpl, AD_State end) {
  ReportLater(adpl.cbShow, end);
  if (end != AD_CLOSE) return;
  adpl.cbShow = nullptr;
  adpl.countLoad = 0;
}

void LogEvents(std::initializer_list<const char*> names) {
  for (const char* name : names) AdReports::Event(name);
}

}  // namespace

AdsIron::AdsIron(MediationService& service)
    : service_(service),
      startUp_(*this, service,
               [this] {
                 // The events are connected before Init, so that an answer given during
                 // initialisation is not missed.
                 addEvent();
                 service_.Init(appId);
               }),
      banner_(*this, service, isAdsInited_) {}

void AdsIron::AdsAwake() {
  GameAdsHelperBridge::CBRequestGDPR->Connect(this, std::bind_front(&LevelPlayStartUp::onShowCmp, &startUp_));
  isEnable = true;
}

void AdsIron::InitAds() {
  isEnable = true;
  // The flag is static, so the set-up below runs once for the application, even if InitAds is
  // called again.
  if (std::exchange(*isInitAds_, true)) return;
  LogInfo("dodev: ads iron init ads");
  // The ids never reach the service: they only say how often an interstitial is asked for in a row.
  SetSolePlacement(dicPLBanner, PLBnDefault, bannerId);
  SetSolePlacement(dicPLFull, PLFullDefault, fullId);
  SetSolePlacement(dicPLGift, PLGiftDefault, giftId);
  // A service that an early consent answer started may have announced its ad already, and will not do so again.
  Rewarded()->isloaded = isAdsInited_ && service_.IsRewardedAvailable();
  startUp_.Allow();
}

void AdsIron::OnApplicationPause(bool paused) { service_.SetApplicationPaused(paused); }

void AdsIron::addEvent() {
  using Error = const std::string&;
  service_.initialized.Connect(this, &AdsIron::SdkInitializationCompletedEvent);
  service_.impression.Connect(this, &AdsIron::irOnImpressionDataReadyEvent);
  banner_.Listen();

  MediationService::InterstitialEvents& full = service_.interstitial;
  full.ready.Connect(this, [this](const MediatedAdInfo& info) { AcceptAd(Interstitial(), fullAdNetwork, info); });
  full.loadFailed.Connect(this, [this](Error) { InterstitialAdLoadFailedEvent(); });
  full.opened.Connect(this, [this] { ReportOpened(Interstitial()); });
  full.showFailed.Connect(this, [this](Error) { EndInterstitial(AD_SHOW_FAIL); });
  full.closed.Connect(this, [this] { EndInterstitial(AD_CLOSE); });

  MediationService::RewardedEvents& gift = service_.rewardedAd;
  gift.ready.Connect(this, [this](const MediatedAdInfo& info) { AcceptAd(Rewarded(), giftAdNetwork, info); });
  gift.unavailable.Connect(this, &AdsIron::RewardedVideoOnAdUnavailable);
  gift.opened.Connect(this, [this] { ReportOpened(Rewarded()); });
  gift.rewarded.Connect(this, [this] { isRewardCom = true; });
  gift.showFailed.Connect(this, [this](Error) { EndRewarded(AD_SHOW_FAIL); });
  gift.closed.Connect(this, [this] { EndRewarded(AD_CLOSE); });
}

void AdsIron::SdkInitializationCompletedEvent() {
  LogInfo("dodev: ads iron SdkInitializationCompletedEvent");
  isAdsInited_ = true;
  // Repeats the interstitial load that tryLoadFull had to refuse before the service was ready. Its
  // callback was answered with a failure then, so this load carries none.
  const auto catchUp = [this] {
    if (plWaitFull_) loadFull(*plWaitFull_, {});
    advhelper->onAdsInitSuc();
  };
  AdsProcessCB::Enqueue(Guarded(catchUp), kReadySeconds);
}

void AdsIron::irOnImpressionDataReadyEvent(const MediatedImpression* data) {
  if (!data) return;
  FIRhelper::logEventAdsPaidIron(appId, data->adNetwork, data->adUnit, data->instanceName, data->revenue.value_or(0),
                                 data->country, data->placement);
  // The ad unit's text decides the format: one with neither "banner" nor "interstitial" in it
  // counts as rewarded. An interstitial shown with isShow2 set is left out of these counts, though
  // its revenue is still logged above.
  if (ContainsText(data->adUnit, "banner")) {
    LogEvents({"show_ads_bn", "show_ads_bn_nm_3"});
  } else if (!ContainsText(data->adUnit, "interstitial")) {
    LogEvents({"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_3"});
  } else if (!isFull2) {
    LogEvents({"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_3"});
  }
}

void AdsIron::ShowAfter(float seconds, void (MediationService::*show)()) {
  // A delay of zero or less shows within this call; a positive one goes through the queue.
  if (seconds <= 0) return (service_.*show)();
  AdsProcessCB::Enqueue(Guarded([this, show] { (service_.*show)(); }), seconds);
}

void AdsIron::clearCurrFull(Name placement) {
  if (AdPlacementFull* adpl = getPlFull(placement, true)) adpl->isloaded = false;
}

void AdsIron::loadFull(Name placement, AdCallBack cb) {
  if (AdPlacementFull* adpl = BeginLoad(getPlFull(placement, false), std::move(cb))) tryLoadFull(*adpl);
}

void AdsIron::tryLoadFull(AdPlacementFull& adpl) {
  // Remembered for the catch-up after initialisation. The caller is still told of a failure now,
  // so it does not wait for a service that may never start.
  if (!isAdsInited_) plWaitFull_ = adpl.getPlacement;
  if (!isAdsInited_ || adpl.countLoad >= toTryLoad) return TakeAndCall(adpl.cbLoad, AD_LOAD_FAIL);
  adpl.isLoading = true;
  adpl.isloaded = false;
  service_.LoadInterstitial();
}

void AdsIron::InterstitialAdLoadFailedEvent() {
  AdPlacementFull* adpl = Interstitial();
  if (!adpl) return;
  adpl->isLoading = adpl->isloaded = false;
  // While a lower floor remains, the next try starts at once. When none does, the retry waits, and
  // CountRetry decides whether another try is allowed.
  if (bool isNew = false; StepToLowerFloor(adpl->adECPM, isNew)) return tryLoadFull(*adpl);
  const auto retry = [this, adpl] {
    if (CountRetry(*adpl)) tryLoadFull(*adpl);
  };
  AdsProcessCB::Enqueue(adpl->Guarded(retry), kLoadRetrySeconds);
}

bool AdsIron::showFull(Name placement, bool isShow2, float timeDelay, AdCallBack cb) {
  isFull2 = isShow2;
  AdPlacementFull* adpl = getPlFull(placement, true);
  if (!adpl) return false;
  // Cleared before the loaded check, so a refused show also drops the callback of an earlier one.
  adpl->cbShow = nullptr;
  if (!adpl->isloaded) return false;
  adpl->cbShow = std::move(cb);
  adpl->countLoad = 0;
  ShowAfter(timeDelay, &MediationService::ShowInterstitial);
  return true;
}

void AdsIron::EndInterstitial(AD_State end) {
  if (AdPlacementFull* adpl = Interstitial()) {
    adpl->isLoading = adpl->isloaded = false;
    // The helper is told only if a show callback is still held. This must come before ReportEnd,
    // which clears the callback on a close.
    if (adpl->cbShow) advhelper->onCloseFullGift(true);
    ReportEnd(*adpl, end);
  }
  onFullClose(PLFullDefault);
}

void AdsIron::clearCurrGift(Name placement) {
  if (AdPlacementFull* adpl = getPlGift(placement)) adpl->isloaded = false;
}

void AdsIron::loadGift(Name placement, AdCallBack cb) {
  if (AdPlacementFull* adpl = BeginLoad(getPlGift(placement), std::move(cb))) tryloadGift(*adpl);
}

void AdsIron::tryloadGift(AdPlacementFull& adpl) {
  adpl.isLoading = true;
  StartRoutine(waitGiftReady(adpl));
}

Routine AdsIron::waitGiftReady(Handle<AdPlacementFull> adpl) {
  // Three things end the wait: the ready event sets isloaded, the unavailable event clears
  // isLoading, or the polls run out. Only the first gives AD_LOAD_OK; an ad that is already loaded
  // skips the wait.
  for (int count = 0; !adpl->isloaded && adpl->isLoading && count < kGiftPolls; ++count) {
    co_await WaitSeconds(kGiftPollSeconds);
  }
  adpl->isLoading = false;
  TakeAndCall(adpl->cbLoad, adpl->isloaded ? AD_LOAD_OK : AD_LOAD_FAIL);
}

void AdsIron::RewardedVideoOnAdUnavailable() {
  // Acts only during a load, to cut the polling short. An ad marked as loaded keeps its flag,
  // which is why showGift also asks the service.
  if (AdPlacementFull* adpl = Rewarded(); adpl && adpl->isLoading) adpl->isLoading = adpl->isloaded = false;
}

bool AdsIron::showGift(Name placement, float timeDelay, AdCallBack cb) {
  AdPlacementFull* adpl = getPlGift(placement);
  if (!adpl || !adpl->isloaded || !service_.IsRewardedAvailable()) return false;
  adpl->cbShow = std::move(cb);
  adpl->isloaded = false;
  // A reward that came late, or before a failure, must not pay for this ad.
  isRewardCom = false;
  ShowAfter(timeDelay, &MediationService::ShowRewarded);
  return true;
}

void AdsIron::EndRewarded(AD_State end) {
  // The order of the operands matters: the reward flag is read and cleared only on a close. A
  // failed show therefore never pays, and showGift resets a flag left behind.
  const bool isEarned = end == AD_CLOSE && std::exchange(isRewardCom, false);
  if (AdPlacementFull* adpl = Rewarded()) {
    if (adpl->cbShow) advhelper->onCloseFullGift(false);
    // The reward result goes out before the end state, because ReportEnd drops the callback on a
    // close. A close after a reward gives AD_REWARD_OK and then AD_CLOSE; a failed show gives
    // AD_REWARD_FAIL and then AD_SHOW_FAIL.
    ReportLater(adpl->cbShow, isEarned ? AD_REWARD_OK : AD_REWARD_FAIL);
    ReportEnd(*adpl, end);
  }
  onGiftClose(PLGiftDefault);
}

}  // namespace plumfall
