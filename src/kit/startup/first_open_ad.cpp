/*
 * Tries to show one ad early in a run, while the player waits. Update drives two clocks: the wait,
 * which polls for a loaded ad, and a short lead-in with time stopped before an interstitial.
 * Attempts end in doShowFirst, which either pauses for the ad or hides the wait and restores time.
 * Once onFirstAdShow has cleared isAdsShowFirsted_, further attempts are refused.
 */
#include "kit/startup/first_open_ad.h"

#include <limits>

#include "base/log.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/startup/sdk_manager.h"
#include "kit/startup/wait_overlay.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// Stored as the elapsed time, it is at or above any limit, so AdvanceWait returns at once.
constexpr float kWaitIsOver = std::numeric_limits<float>::infinity();
constexpr float kPollSeconds = 0.5f;
constexpr float kLeadInSeconds = 1;
constexpr float kStoppedTimeScale = 0.00001f;

// OpenAdIsShowFirstOpen from which it is worth waiting, also past the splash.
constexpr int kWaitForAd = 2;

// The values of OpenAdShowtype that have a fallback, and how long the first of them holds out for its first choice.
constexpr int kAppOpenThenInterstitial = 2;
constexpr int kInterstitialThenAppOpen = 3;
constexpr float kFallbackSeconds = 12;

// isNewlogFirtOpen is the mode of showAppOpenAdFirst, plus this to forbid a second ad; below 0 there is no ad.
constexpr int kNoSecondAd = 10;

// Types 0, 2 and 4 poll for an app-open ad; the others, such as 1 and 3, poll for an interstitial.
bool PrefersAppOpenAd(int showType) { return showType == 0 || showType == kAppOpenThenInterstitial || showType == 4; }

// Needs a live AdsHelper. The polls that call it are reached from Update only when there is one.
bool HasInterstitial() { return AdsHelper::Instance()->isFull4Show("full_splash", true, true); }

}  // namespace

void FirstOpenAd::Begin() {
  if (AdsHelper::isRemoveAds()) {
    LogInfo("dodev: sdkmanager removeads not show first");
    return EndWait();
  }
  const AdsHelper* ads = AdsHelper::Instance();
  // A missing AdsHelper counts as mode 0 and so ends the wait.
  if (const int mode = ads ? ads->isShowOpenAds(true) : 0; mode < kWaitForAd) {
    LogInfo("dodev: ads open sdkmanager isshowopen={}", mode);
    EndWait();
  }
}

void FirstOpenAd::Update() {
  if (const AdsHelper* ads = AdsHelper::Instance()) AdvanceWait(*ads);
  if (stateShowFirstAds_) AdvanceLeadIn();
}

void FirstOpenAd::AdvanceWait(const AdsHelper& ads) {
  const auto limit = static_cast<float>(ads.currConfig.OpenAdTimeWaitShowFirst);
  if (tcheckFirstShow_ >= limit) return;
  // With time stopped the scaled delta is practically zero and the wait would never run out, so
  // real time is counted instead.
  tcheckFirstShow_ += Time::Scale() <= kStoppedTimeScale ? Time::UnscaledDelta() : Time::Delta();
  if (ads.isShowFulled()) return EndWait();

  const bool timeIsUp = tcheckFirstShow_ >= limit;
  // The frame that reaches the limit polls even if half a second has not passed. The fallbacks for
  // timeIsUp depend on it, since the next frame returns at the top.
  if (!timeIsUp && tcheckFirstShow_ - tpreCheck_ < kPollSeconds) return;
  tpreCheck_ = tcheckFirstShow_;
  // The clock has already moved on, so the wait can run out while showing is not allowed.
  if (!isAllowShowFirstOpen) return;

  const int showType = ads.currConfig.OpenAdShowtype;
  if (PrefersAppOpenAd(showType)) {
    PollAppOpenAd(showType, timeIsUp);
  } else {
    PollInterstitial(showType, timeIsUp);
  }
}

void FirstOpenAd::PollInterstitial(int showType, bool timeIsUp) {
  if (HasInterstitial()) {
    EndWait();
    // The ad is not shown yet: AdvanceLeadIn makes the attempt after one second. It counts
    // unscaled time because the scale is set to 0 here.
    stateShowFirstAds_ = true;
    timeCount4ShowFirstAds_ = 0;
    manager_.Overlay().Show();
    Time::SetScale(0);
    LogInfo("dodev: sdkmanager wait show first ok");
  } else if (timeIsUp && showType == kInterstitialThenAppOpen) {
    Attempt("Update4");
  }
}

void FirstOpenAd::PollAppOpenAd(int showType, bool timeIsUp) {
  if (GameHelper::isOpenAdLoaded()) return Attempt("Update1");
  if (showType != kAppOpenThenInterstitial) return;
  if (timeIsUp) return Attempt("Update2");
  // For type 2 with a limit of 20, only an app-open ad will do until 12 seconds, then a ready
  // interstitial also leads to an attempt, and at 20 one is made with whatever there is.
  if (tcheckFirstShow_ >= kFallbackSeconds && HasInterstitial()) Attempt("Update3");
}

void FirstOpenAd::AdvanceLeadIn() {
  timeCount4ShowFirstAds_ += Time::UnscaledDelta();
  if (timeCount4ShowFirstAds_ < kLeadInSeconds) return;
  stateShowFirstAds_ = false;
  // The lead-in stopped time, so it must restart it when ads were removed or shown meanwhile.
  if (!isAdsShowFirsted_ || AdsHelper::isRemoveAds()) GiveUp();
  Attempt("Update5");
}

void FirstOpenAd::Attempt(const char* reason) {
  // Ends the wait before the outcome is known, so a refused attempt is not repeated by polling.
  EndWait();
  LogInfo("dodev: SdkManager doShowFirst {}", reason);
  doShowFirst(false, false);
}

void FirstOpenAd::checShowFirst() {
  const int atFirstStart = Prefs().GetInt("cf_show_first_open", 1);
  const int starts = manager_.counSessionGame;
  LogInfo("dodev: SdkManager checShowFirst onfn loading isfirst={}, counSessionGame={}", atFirstStart, starts);
  // From the second start on this always tries; at the first start it does so only if the
  // preference is 1, its default.
  if (starts > 1 || (atFirstStart == 1 && starts == 1)) doShowFirst(false, false);
  const AdsHelper* ads = AdsHelper::Instance();
  // Any value other than 2 stops the polling from making attempts after this point.
  if (ads && ads->currConfig.OpenAdIsShowFirstOpen != kWaitForAd) isAllowShowFirstOpen = false;
}

bool FirstOpenAd::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
  LogInfo("dodev: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}", isSetAllowShowFirst, isAllow,
          isAdsShowFirsted_);
  if (AdsHelper::isRemoveAds()) {
    isAllowShowFirstOpen = false;
    return false;
  }
  if (!isAdsShowFirsted_) return false;
  const AdsHelper* ads = AdsHelper::Instance();
  GameHelper* device = GameHelper::Instance();
  if (!ads || !device || ads->isShowFulled()) {
    GiveUp();
    return false;
  }
  if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;

  const int logic = ads->isNewlogFirtOpen;
  // 12 means mode 2 without a second ad. Plain 2 is the same mode with a second ad allowed, as
  // long as the session count does not exceed the stored limit.
  const int mode = logic >= kNoSecondAd ? logic - kNoSecondAd : logic;
  const bool allow2 = logic < kNoSecondAd && manager_.counSessionGame <= Prefs().GetInt("cf_ss_show2_first", 1000);
  if (logic < 0 || !device->showAppOpenAdFirst(mode, allow2)) {
    LogInfo("dodev: doShowFirst not show newlogic={}", logic);
    manager_.SetFlagTimeScale(0);
    GiveUp();
    return false;
  }
  LogInfo("dodev: doShowFirst show newlogic={}", logic);
  EndWait();
  manager_.PauseForAd();
  return true;
}

void FirstOpenAd::onFirstAdShow() {
  isAdsShowFirsted_ = false;
  EndWait();
}

// Undoes the overlay and the stopped time of the lead-in, so a path that ends without an ad must
// come through here or the game stays frozen.
void FirstOpenAd::GiveUp() {
  manager_.HideWait();
  Time::SetScale(1);
}

void FirstOpenAd::EndWait() { tcheckFirstShow_ = kWaitIsOver; }

}  // namespace plumfall
