#pragma once
// Where the application's own logic begins: counts the start, runs the splash and what follows it, and is the kit's
// way to the wait overlay and its popups. It lives from the first scene to the end of the run. The work itself is done
// by the classes beside it.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "kit/promotion/more_game_ob.h"
#include "kit/startup/first_open_ad.h"
#include "kit/startup/kit_popups.h"
#include "kit/startup/level_play_log.h"
#include "kit/startup/media_source_type.h"

namespace plumfall {

class AdClickGuard;
class Picture;
class SplashLoadingCtr;
class WaitOverlay;

using TakeScreenShootCallback = std::function<void(const Picture&)>;

enum class SplashMode {
  None,
  // The only mode that loads the main scene.
  Popup,
  // Somebody else calls onSplashFinishLoding.
  External,
};

// The gate whose close ended the sequence.
enum class ClosedGate { None, Language, Age };

class SDKManager : public Component {
 public:
  static constexpr const char* kStartCountKey = "mem_gl_count_play";

  // Null before the first scene is created.
  [[nodiscard]] static SDKManager* Instance() { return instance_->Get(); }

  // The splash is over and the main scene is in place.
  static inline AppStatic<Signal<>> CBFinishloadDing;
  static inline AppStatic<Signal<ClosedGate>> CBFinishShowLanAge;
  // A new local day began while the game ran; one found at the start is flagNewDay instead.
  static inline AppStatic<Signal<>> CBNewDay;

  // The splash and the gates.
  void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
  void updateTimeSplash(int timeSplash);
  static void onCloseLangAge(ClosedGate flag) { CBFinishShowLanAge->Emit(flag); }
  [[nodiscard]] static bool isShowSplash();
  // Whether today's local date is later than the stored one, which it then replaces.
  static bool isNewDay();
  // Whether a new day was found at the start or since.
  [[nodiscard]] bool flagNewDay() const { return flagNewDay_; }
  static void checkShowCMP();
  static void ShowCMPiOS();

  // App-open ads.
  void checShowFirst() { firstOpenAd_.checShowFirst(); }
  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    return firstOpenAd_.doShowFirst(isSetAllowShowFirst, isAllow);
  }
  void onFirstAdShow() { firstOpenAd_.onFirstAdShow(); }
  [[nodiscard]] bool isAllowShowFirstOpen() const { return firstOpenAd_.isAllowShowFirstOpen; }
  void SetIsAllowShowFirstOpen(bool allowed) { firstOpenAd_.isAllowShowFirstOpen = allowed; }
  void onClickAd();
  // Stop and restart time around an app-open ad, and tell CBPauseGame.
  void PauseForAd();
  void ResumeAfterAd();
  // Above 0 while such an ad holds the time scale at 0; it counts those frames.
  [[nodiscard]] int flagTimeScale() const { return flagTimeScale_; }
  void SetFlagTimeScale(int frames) { flagTimeScale_ = frames; }

  // The wait overlay: with a spinner for 90 frames, or bare until HideWait.
  void showWait4ShowFull();
  void closeWaitShowFull();
  void showWaitCommon();
  void HideWait();

  // The kit's popups.
  bool showRate() { return popups.showRate(); }
  [[nodiscard]] static bool isShowRate(int level) { return KitPopups::isShowRate(level); }
  bool checkConnection(const std::string& title, const std::string& msg) { return popups.checkConnection(title, msg); }
  void showPopupNotConnection(const std::string& title, const std::string& msg) {
    popups.showPopupNotConnection(title, msg);
  }
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des) {
    popups.showUpdate(verup, status, gameid, link, title, des);
  }
  void showNotSupportIAP() { popups.showNotSupportIAP(); }

  // The level log.
  void onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode, TypeDif type) {
    levelLog_.Begin(lv, statusplay, where, mode, type);
  }
  void onEndGame(LevelPassStatus stateEnd, const std::string& where) { levelLog_.End(stateEnd, where); }
  [[nodiscard]] int totalTimePlayGame() const { return levelLog_.totalTimePlayGame(); }

  // The more-games list.
  void loadMoreGame() { listMoreGame = LoadMoreGames(); }
  void saveMoreGame() const { SaveMoreGames(listMoreGame); }
  void downMoreGame() const { PreloadMoreGames(listMoreGame); }

  // The server's time and the device's at the moment it was fetched, in minutes; -1 until then.
  [[nodiscard]] int timeOnline() const { return timeOnline_; }
  void SetTimeOnline(int minutes) { timeOnline_ = minutes; }
  [[nodiscard]] int timeWhenGetOnline() const { return timeWhenGetOnline_; }
  void SetTimeWhenGetOnline(int minutes) { timeWhenGetOnline_ = minutes; }

  [[nodiscard]] static bool isDeviceTest();
  // Hands over the screen as it stands at the end of this frame.
  void Screenshot(TakeScreenShootCallback cb);
  static void OnLowMemory();
  static void changeFrameRate() {}

  // Set by the template.
  int IndexSceneLoading = 1;
  SplashMode flagShowSplashLoading = SplashMode::Popup;
  // Leaves only warnings and errors in the log.
  bool isDisableLog = false;
  Handle<GameObject> CanvasLoading;
  // The wait overlay.
  Handle<GameObject> PopupShowFirstAds;
  KitPopups popups;
  // The size factor of the font that replaces the usual one for some languages.
  float fontSize = 1;

  // Called with true when an app-open ad pauses the game, with false when it ends.
  std::function<void(bool)> CBPauseGame;
  // The number of starts, this one included.
  int counSessionGame = 0;
  std::string mediaName = "UnKnown";
  MediaSourceType mediaType = MediaSourceType::UnKnown;
  std::string mediaCampain;
  std::vector<MoreGameOb> listMoreGame;

 private:
  friend class FirstOpenAd;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

  void CountStart();
  void ReadInstallSource();
  void BeginSplash();
  void LogRetention() const;
  // Each frame: a day that begins while the game runs, or while its window is away, counts as one begun at a start.
  void CheckNewDay();
  void ReleaseStuckPause();
  [[nodiscard]] WaitOverlay& Overlay() const;

  static inline AppStatic<Handle<SDKManager>> instance_;
  static inline AppStatic<bool> isLogRetenrion_;

  FirstOpenAd firstOpenAd_{*this};
  LevelPlayLog levelLog_;
  Handle<AdClickGuard> adClickGuard_;
  Handle<SplashLoadingCtr> splashLoadingCtr_;
  bool flagNewDay_ = false;
  int flagTimeScale_ = 0;
  int timeOnline_ = -1;
  int timeWhenGetOnline_ = -1;
};

}  // namespace plumfall
