/*
 * Sends the player's privacy flags to the mediation service first, then lets the service start.
 * Allow and onShowCmp both lead to checkInit, either directly or through a timer, and whichever
 * arrives first starts the service. The latch isCallInit_ is shared by the whole run, so later
 * arrivals end there.
 */
#include "kit/ad_networks/level_play/level_play_start_up.h"

#include "base/log.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "platform/mediation_service.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kConsentKey[] = "mem_ss_consent_ir";
constexpr int kNoAnswer = -1;
constexpr int kYoungestChild = 6;
constexpr int kOldestChild = 12;
constexpr float kAnswerWaitSeconds = 30;
constexpr float kEarlyAnswerSeconds = 0.5f;

}  // namespace

void LevelPlayStartUp::Allow() {
  isAllowInit_ = true;
  service_.SetMetaData("do_not_sell", "true");
  ApplyAgeRules();
  service_.TrackNetworkState(true);

  const int answer = Prefs().GetInt(kConsentKey, kNoAnswer);
  if (answer != kNoAnswer) service_.SetConsent(answer == 1);
  // A form that was shown but left no stored answer also counts as settled, so there is no 30
  // second wait.
  const bool isSettled = answer != kNoAnswer || Prefs().GetInt(GameAdsHelperBridge::kConsentShownKey) == 1;
  isSettled ? checkInit() : CheckInitAfter(kAnswerWaitSeconds);
}

void LevelPlayStartUp::ApplyAgeRules() {
  const int age = Prefs().GetInt("mem_age_child");
  // Ages 6 to 12 get the child flags, 13 gets "false", and 5 or less sends nothing.
  if (age < kYoungestChild) return;
  if (age > kOldestChild) return service_.SetMetaData("is_child_directed", "false");
  service_.SetMetaData("is_child_directed", "true");
  service_.SetMetaData("is_deviceid_optout", "true");
  service_.SetConsent(false);
}

void LevelPlayStartUp::onShowCmp(int state, const std::string& des) {
  if (state == GameAdsHelperBridge::kConsentGiven) {
    const bool isGiven = GameAdsHelperBridge::IsConsentString(des);
    Prefs().SetInt(kConsentKey, isGiven ? 1 : 0);
    service_.SetConsent(isGiven);
  } else if (state == GameAdsHelperBridge::kConsentFormSettled) {
    LogInfo("dodev: ads iron onshow cmp");
    // The form is on screen, and its answer is still to come.
    if (des != "0") return;
  } else {
    return;
  }
  // An answer that comes before Allow starts the service half a second later rather than at once.
  isAllowInit_ ? checkInit() : CheckInitAfter(kEarlyAnswerSeconds);
}

void LevelPlayStartUp::CheckInitAfter(float seconds) {
  adapter_.CallAfter(seconds, TimeMode::Scaled, [this] { checkInit(); });
}

void LevelPlayStartUp::checkInit() {
  LogInfo("dodev: ads iron checkInit isCallInit={}", *isCallInit_ ? "True" : "False");
  // The exchange returns the old value, so only the first caller passes. Timers are not cancelled
  // and rely on this.
  if (std::exchange(*isCallInit_, true)) return;
  LogInfo("dodev: ads iron init ironsdk");
  start_();
}

}  // namespace plumfall
