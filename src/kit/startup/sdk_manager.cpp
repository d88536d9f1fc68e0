/*
 * Runs the application's start and then watches over the run frame by frame. OnCreate claims the
 * single instance, counts the start and reads the stored state; OnStart begins the splash and the
 * delayed logs. The splash ends in onSplashFinishLoding, which allows app-open ads again and opens
 * a due gate or reports that there was none. After that, OnUpdate looks for a new day and moves on
 * the level log, the first open ad, the release of a stuck pause and the overlay's countdown.
 */
#include "kit/startup/sdk_manager.h"

#include "base/log.h"
#include "base/saturating.h"
#include "core/resources/game_res.h"
#include "core/storage/player_prefs_base.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/input.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/startup/ad_click_guard.h"
#include "kit/startup/app_config.h"
#include "kit/startup/kit_reports.h"
#include "kit/startup/local_notifications.h"
#include "kit/startup/popups/gates.h"
#include "kit/startup/splash_loading_ctr.h"
#include "kit/startup/wait_overlay.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr const char* kInstallVersionKey = "mem_ver_app_ins";
constexpr int kDefaultSplashSeconds = 8;
constexpr float kLoginLogDelay = 2.05f;
constexpr float kStoredLogsDelay = 5;
constexpr float kNotificationsDelay = 10;
// After this many frames under an ad that never reported its end, a touch resumes the game.
constexpr int kStuckPauseFrames = 200;

Routine SendLoginLogs() {
  co_await WaitSeconds(kLoginLogDelay);
  KitReports::OnLogin->Emit();
  // The two waits add up, so the stored logs go out 7.05 seconds after the routine begins, and
  // after the login event.
  co_await WaitSeconds(kStoredLogsDelay);
  KitReports::OnPushStoredLogs->Emit();
}

Routine CaptureAtEndOfFrame(TakeScreenShootCallback callback) {
  // Waiting for the end of the frame lets the picture show everything drawn in it. With an empty
  // callback no picture is taken.
  co_await EndOfFrame();
  if (callback) callback(CaptureScreen());
}

}  // namespace

void SDKManager::OnCreate() {
  SetLogLevel(isDisableLog ? LogLevel::Warning : LogLevel::Info);
  // A second manager removes itself before it can count the start again or replace the instance.
  if (Instance()) return Object().Destroy();
  *instance_ = this;
  Object().KeepAcrossScenes();
  adClickGuard_ = Object().Add<AdClickGuard>();

  CountStart();
  ReadInstallSource();
  levelLog_.Load();
  GameRes::transLevelOld2New();
  // isNewDay also stores today's date, so a second call on the same day gives false. The result
  // has to be kept here for LogRetention and flagNewDay.
  flagNewDay_ = isNewDay();
}

void SDKManager::OnStart() {
  // A duplicate left OnCreate early and has no adClickGuard_ or loaded level log, so it must do
  // nothing here or in OnUpdate.
  if (Instance() != this) return;
  if (const GameHelper* device = GameHelper::Instance()) LogInfo("dodev: device id={}", device->deviceid());
  firstOpenAd_.Begin();
  // With SplashMode::None this runs onSplashFinishLoding at once, and checShowFirst with it, so
  // firstOpenAd_.Begin has to come first.
  BeginSplash();
  StartRoutine(SendLoginLogs());
  loadMoreGame();
  downMoreGame();
  LogRetention();
  CallAfter(kNotificationsDelay, TimeMode::Scaled, SetUpLocalNotifications);
  // The log loaded in OnCreate can still follow a level that an earlier run left open. It is
  // closed here, before the game begins another.
  if (levelLog_.IsFollowing()) onEndGame(LevelPassStatus::EndOther, "terminate");
  checkShowCMP();
  PreloadGateAd();
}

void SDKManager::OnUpdate() {
  if (Instance() != this) return;
  CheckNewDay();
  levelLog_.Update();
  firstOpenAd_.Update();
  ReleaseStuckPause();
  Overlay().CountFrame();
}

void SDKManager::OnApplicationPause(bool paused) {
  LogInfo("dodev: sdkmanager OnApplicationPause={}", paused);
  // Runs on leaving and on coming back alike. It hides an overlay whose countdown is running; a
  // bare one from showWaitCommon, with no countdown, stays until HideWait.
  closeWaitShowFull();
}

void SDKManager::CountStart() {
  // The sum saturates, so the count cannot wrap round and pass through 1 again, which would
  // overwrite the install version below.
  counSessionGame = SaturatingAdd(Prefs().GetInt(kStartCountKey), 1);
  Prefs().SetInt(kStartCountKey, counSessionGame);
  if (counSessionGame == 1) Prefs().SetInt(kInstallVersionKey, AppConfig::verapp);
  LogInfo("dodev: ver app install={}", Prefs().GetInt(kInstallVersionKey, -1));
}

void SDKManager::ReadInstallSource() {
  mediaType = static_cast<MediaSourceType>(
      PlayerPrefsBase::getInt("mem_mediatype", static_cast<int>(MediaSourceType::UnKnown)));
  mediaCampain = PlayerPrefsBase::getString("mem_mediacampain");
  AdsHelper* ads = AdsHelper::Instance();
  if (ads && mediaType != MediaSourceType::ironsource_int) ads->statusLogicIron = 0;
}

bool SDKManager::isNewDay() {
  const DateTime today = Clock().LocalNow().Date();
  // Without a stored date the parts are -1, which is earlier than any real date, so the very first
  // start counts as a new day.
  const DateTime stored{Prefs().GetInt("mem_year_4new", -1), Prefs().GetInt("mem_month_4new", -1),
                        Prefs().GetInt("mem_day_4new", -1)};
  if (today <= stored) return false;
  LogInfo("dodev: SdkManager new day");
  Prefs().SetInt("mem_year_4new", today.year);
  Prefs().SetInt("mem_month_4new", today.month);
  Prefs().SetInt("mem_day_4new", today.day);
  return true;
}

void SDKManager::CheckNewDay() {
  if (!isNewDay()) return;
  flagNewDay_ = true;
  // The new day is retained as a start on it would be, once: the start's own log counts once for its run, and each
  // day begun since counts once more. The stored date only moves on, so a clock set back and put right again begins
  // no day twice.
  *isLogRetenrion_ = false;
  LogRetention();
  CBNewDay->Emit();
}

void SDKManager::LogRetention() const {
  // The exchange tests and sets the mark in one step. It is reached only when flagNewDay_ is true,
  // so a start on an already stored day leaves the mark clear for a day that begins later.
  if (!flagNewDay_ || std::exchange(*isLogRetenrion_, true)) return;
  LogInfo("dodev: Adjust Helper log retention");
  KitReports::OnRetention->Emit();
}

void SDKManager::BeginSplash() {
  switch (flagShowSplashLoading) {
    case SplashMode::None:
      // Returns before the last line of this method, which would otherwise forbid the app-open ads
      // that onSplashFinishLoding has just allowed.
      return onSplashFinishLoding(false);
    case SplashMode::Popup:
      splashLoadingCtr_ = Templates::Instantiate<SplashLoadingCtr>(SplashLoadingCtr::kPath, CanvasLoading.Get());
      splashLoadingCtr_->showLoading(static_cast<float>(Prefs().GetInt("time_splash_scr", kDefaultSplashSeconds)));
      break;
    case SplashMode::External:
      LogInfo(
          "dodev: sdkmanager let call when finish loading onSplashFinishLoading !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
      SetIsAllowShowFirstOpen(false);
      break;
  }
  GameHelper::setAllowShowOpenAd(false);
}

void SDKManager::updateTimeSplash(int timeSplash) {
  if (splashLoadingCtr_) splashLoadingCtr_->updateTimeSplash(timeSplash);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
  splashLoadingCtr_ = nullptr;
  if (isSetAllowShowFirstOpen) SetIsAllowShowFirstOpen(true);
  CBFinishloadDing->Emit();
  GameHelper::setAllowShowOpenAd(true);
  checShowFirst();
  // When a gate opens, the sequence is not over yet, so CBFinishShowLanAge is not emitted here.
  // With no gate due it is emitted at once with ClosedGate::None.
  if (!OpenDueGate(*popups.holder)) onCloseLangAge(ClosedGate::None);
}

bool SDKManager::isShowSplash() {
  // The order matters: a stored 1 asks for the splash even if ads were removed. Otherwise removed
  // ads mean no splash, and a player with ads gets it when there is no ad manager or isShowOpenAds
  // gives less than 1.
  if (Prefs().GetInt(ObjectAdsCf::kOpenAdShowatKey, -1) == 1) return true;
  if (AdsHelper::isRemoveAds()) return false;
  const AdsHelper* ads = AdsHelper::Instance();
  return !ads || ads->isShowOpenAds(true) < 1;
}

void SDKManager::checkShowCMP() {
  LogInfo("dodev: sdkmanager ShowCMP");
  GameHelper::showCMP();
}

void SDKManager::ShowCMPiOS() { GameHelper::showCMP(); }

void SDKManager::onClickAd() { adClickGuard_->onClickAd(); }

void SDKManager::PauseForAd() {
  flagTimeScale_ = 1;
  Time::SetScale(0);
  if (CBPauseGame) CBPauseGame(true);
}

void SDKManager::ResumeAfterAd() {
  flagTimeScale_ = 0;
  Time::SetScale(1);
  if (CBPauseGame) CBPauseGame(false);
}

void SDKManager::ReleaseStuckPause() {
  // Counts just the frames in which an ad's pause still holds the scale at 0. PauseForAd sets 1,
  // so after 200 updates the count is 201, the first value past the limit, and a held pointer then
  // restarts time. Saturation keeps the count past the limit however long the touch takes to come.
  if (flagTimeScale_ <= 0 || Time::Scale() != 0) return;
  flagTimeScale_ = SaturatingAdd(flagTimeScale_, 1);
  if (flagTimeScale_ <= kStuckPauseFrames || !Input::PointerHeld()) return;
  flagTimeScale_ = 0;
  Time::SetScale(1);
  HideWait();
}

WaitOverlay& SDKManager::Overlay() const { return PopupShowFirstAds->Require<WaitOverlay>(); }

void SDKManager::showWait4ShowFull() { Overlay().ShowWithCountdown(); }

void SDKManager::closeWaitShowFull() { Overlay().EndCountdown(); }

void SDKManager::showWaitCommon() { Overlay().ShowWithoutSpinner(); }

void SDKManager::HideWait() { Overlay().Hide(); }

bool SDKManager::isDeviceTest() {
  const GameHelper* device = GameHelper::Instance();
  return device && std::ranges::count(Settings().Get("device.testIds").Items(), Json(device->deviceid())) > 0;
}

void SDKManager::Screenshot(TakeScreenShootCallback cb) {
  LogInfo("dodev: Sdkmanager Screenshot");
  // The callback is moved into the routine, which owns it until the capture, after this method has
  // returned.
  StartRoutine(CaptureAtEndOfFrame(std::move(cb)));
}

void SDKManager::OnLowMemory() {
  KitReports::OnEvent->Emit("app_low_mem");
  if (Prefs().GetInt("is_unload_when_lowmem") == 1) UnloadUnusedSprites();
}

}  // namespace plumfall
