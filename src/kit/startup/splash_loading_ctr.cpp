/*
 * Drives the splash bar on a clock of its own and loads the main scene behind it. OnUpdate
 * advances that clock, begins the load at 20 % and lets the scene activate at 85 %, or at the end
 * of the bar if that comes first. EndBar stops the updates; AwaitScene calls Finish once the scene
 * is done, or EndBar does so itself when nothing is loaded. Finish hands control back to
 * SDKManager and removes the splash.
 */
#include "kit/startup/splash_loading_ctr.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {
namespace {

constexpr float kShortestSeconds = 2;
// The duration is a stored remote value: a wild one must not lock the player out.
constexpr float kLongestSeconds = 60;
constexpr float kFirstStepFill = 0.9f;
constexpr int kLoadPercent = 20;
constexpr int kActivatePercent = 85;
constexpr float kSpeedWhileActivating = 0.75f;
// Multiplied by the fill, this gives three full turns over the whole bar.
constexpr float kMarkerDegrees = -3 * 360;
constexpr float kBannerDelay = 0.3f;
constexpr int kBannerHeight = 300;
constexpr float kLingerSeconds = 0.01f;

SDKManager& Manager() { return *Handle(SDKManager::Instance()); }

}  // namespace

void SplashLoadingCtr::showLoading(float time) {
  // The first open ad is held back until EndBar allows it.
  Manager().SetIsAllowShowFirstOpen(false);
  SetDuration(time);
  timeRun_ = 0;
  kTime_ = 1;
  isLoadNext_ = false;
  asyncLoadNext_ = nullptr;
  ShowProgress();
  const auto showBanner = [] {
    AdsHelper* ads = AdsHelper::Instance();
    if (ads) ads->showBannerRect("splash", AD_BANNER_POS::CENTER, 0, kBannerHeight, 0, 0, 1);
  };
  AdsProcessCB::Enqueue(Guarded(showBanner), kBannerDelay);
}

void SplashLoadingCtr::updateTimeSplash(int newTime) { SetDuration(static_cast<float>(newTime)); }

void SplashLoadingCtr::SetDuration(float seconds) {
  toTimeWait_ = std::clamp(seconds, kShortestSeconds, kLongestSeconds);
}

Routine SplashLoadingCtr::sssttt() {
  constexpr float kPause = 2.5f;
  constexpr float kNewDuration = 20;
  co_await WaitSeconds(kPause);
  if (std::abs(kNewDuration - toTimeWait_) >= 0.5f) {
    // Scaling the elapsed time with the duration keeps their ratio, and so the bar's place: 4 of 8
    // seconds become 10 of 20.
    timeRun_ *= kNewDuration / toTimeWait_;
    SetDuration(kNewDuration);
  }
  co_await WaitSeconds(kPause);
  kTime_ = 10;
}

void SplashLoadingCtr::OnUpdate() {
  AdjustSpeed();
  timeRun_ += Time::Delta() * kTime_;
  const int percent = ShowProgress();
  if (timeRun_ >= toTimeWait_) {
    EndBar();
  } else if (!isLoadNext_) {
    if (percent >= kLoadPercent) BeginLoad();
  } else if (percent >= kActivatePercent && asyncLoadNext_ && !asyncLoadNext_->allowActivation) {
    LogInfo("dodev: splash loading 1");
    asyncLoadNext_->allowActivation = true;
  }
}

void SplashLoadingCtr::AdjustSpeed() {
  if (!asyncLoadNext_ || asyncLoadNext_->isDone) {
    // The bar runs at normal speed without a load or after it. While the scene activates, a faster
    // clock is lowered to 0.75, and as the test then fails, the line is logged once for that
    // change.
    kTime_ = 1;
  } else if (asyncLoadNext_->allowActivation && kTime_ > kSpeedWhileActivating) {
    kTime_ = kSpeedWhileActivating;
    LogInfo("dodev: splash loading 10");
  }
}

float SplashLoadingCtr::Fill() const {
  const float share = timeRun_ / toTimeWait_;
  if (share <= perStep) return share * kFirstStepFill / perStep;
  // The last quarter of the time fills the last tenth of the bar. With 8 seconds, 6 give a share
  // of 0.75 and a fill of 0.9; 7 give 0.875 and 0.95.
  return std::min(1.0f, kFirstStepFill + (share - perStep) * (1 - kFirstStepFill) / (1 - perStep));
}

int SplashLoadingCtr::ShowProgress() {
  const float fill = Fill();
  // While a load is held the text stops at 99 %, since 100 % is left for AwaitScene to show when
  // the scene is done.
  const int percent = std::min(static_cast<int>(fill * 100), asyncLoadNext_ ? 99 : 100);
  imgFill->fillAmount = fill;
  txtFill->text = Format("{}%", percent);
  rect->SetAnchoredPosition({kMarkerTravel * fill, 0});
  rect->SetLocalRotation(kMarkerDegrees * fill);
  return percent;
}

void SplashLoadingCtr::EndBar() {
  // A long frame or a shortened duration can pass over the point where the load begins.
  if (!isLoadNext_) BeginLoad();
  txtFill->text = asyncLoadNext_ ? "99%" : "100%";
  Manager().SetIsAllowShowFirstOpen(true);
  // Stops OnUpdate, so the end of the bar is handled once.
  SetEnabled(false);
  if (!asyncLoadNext_) return Finish();
  LogInfo("dodev: splash loading 2");
  asyncLoadNext_->allowActivation = true;
}

void SplashLoadingCtr::BeginLoad() {
  // Set even when nothing is loaded, so that OnUpdate does not come back here every frame.
  isLoadNext_ = true;
  // IndexSceneLoading acts as a switch: below 1 no scene is loaded, and from 1 up it is kMainScene
  // whatever the number.
  if (Manager().IndexSceneLoading < 1) return;
  LogInfo("dodev: splash loading 0");
  asyncLoadNext_ = Scenes::LoadAsync(kMainScene);
  // Keeps the loaded scene from taking over until OnUpdate or EndBar permits it.
  asyncLoadNext_->allowActivation = false;
  StartRoutine(AwaitScene());
}

Routine SplashLoadingCtr::AwaitScene() {
  while (!asyncLoadNext_->isDone) co_await NextFrame();
  LogInfo("dodev: splash loading 3");
  txtFill->text = "100%";
  // Unscaled time, so a time scale of 0 cannot hold up the end of the splash.
  co_await WaitUnscaled(kLingerSeconds);
  Finish();
}

void SplashLoadingCtr::Finish() {
  // Whatever goes wrong in what follows the splash, the splash itself must go.
  RunIsolated([] {
    if (AdsHelper* ads = AdsHelper::Instance()) ads->hideBannerRect();
    Manager().onSplashFinishLoding(true);
  });
  Object().Destroy();
  Object().SetActive(false);
}

}  // namespace plumfall
