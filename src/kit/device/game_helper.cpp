/*
 * Keeps the device facade's identity and locale, and passes device requests on to the Java layer.
 * The first instance registers itself, survives scene changes and loads the stored values; OnStart
 * then asks the device only for what is still missing. Those answers come back by name through
 * OnMessage, change the fields at once, and are stored by tasks queued on the main dispatcher. The
 * static calls need no instance.
 */
#include "kit/device/game_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "core/time/mg_time.h"
#include "engine/render/screen.h"
#include "engine/scene/dispatcher.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "kit/device/game_helper_android.h"
#include "kit/language/mutil_language.h"
#include "kit/startup/app_config.h"
#include "platform/java_bridge.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr const char* kCountryKey = "mem_countryCode";
constexpr const char* kLanguageKey = "mem_languageCode";
constexpr const char* kAdsIdKey = "key_ads_identify";
constexpr const char* kTrackingLevelKey = "lv_show_request_idfa";
// A device that limits ad tracking gives an id of zeros.
constexpr std::string_view kLimitedAdsIdStart = "0000000";

struct Vibration {
  int amplitude;
  int milliseconds;
};

constexpr int kDefaultStrength = -1;
// In the order of Type_vibreate.
constexpr Vibration kVibrations[] = {
    {100, 200}, {kDefaultStrength, 70}, {kDefaultStrength, 60}, {kDefaultStrength, 50}, {70, 40}, {85, 55}, {100, 70},
    {60, 35},
};

// Does nothing while there is no AdsHelper. It runs at start and again when an answer changes the
// country.
void ApplyRegionAdRules() {
  if (AdsHelper* ads = AdsHelper::Instance()) ads->configWithRegion(false);
}

}  // namespace

void GameHelper::OnCreate() {
  // A later instance leaves here with its fields empty and the registered one untouched; OnStart
  // repeats the test so that it sends no requests either.
  if (Instance()) return;
  *instance_ = this;
  Object().KeepAcrossScenes();
  *MGTime::deviceClock = CurrentTimeMilisReal;
  deviceid_ = GameHelperAndroid::getDeviceId();
  countryCode_ = Prefs().GetString(kCountryKey);
  adsIdentify_ = Prefs().GetString(kAdsIdKey);
  // Only the copy in memory is cleared, not the preference. The empty id makes OnStart ask again,
  // and ReportedId falls back to the device's own id meanwhile.
  if (adsIdentify_.starts_with(kLimitedAdsIdStart)) adsIdentify_.clear();
  getLanguageCode();
  // The fallback comes after getLanguageCode has written the preference, so the stored text stays
  // empty while the field holds the default.
  if (languageCode_.empty()) languageCode_ = MutilLanguage::langDefault;
  MutilLanguage::Instance().initRes();
}

void GameHelper::OnStart() {
  if (Instance() != this) return;
  ApplyRegionAdRules();
  // A country stored by an earlier run is kept without asking the device again; an empty one or
  // "default" counts as unknown.
  if (countryCode_.empty() || countryCode_ == CountryDefault) getCountryCode();
  if (adsIdentify_.size() <= 1) getAdsIdentify();
}

// The names are matched as text, so they must stay equal to what the sender uses. Any other
// message is ignored.
void GameHelper::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "HandleGetCountryCode") HandleGetCountryCode(argument);
  if (method == "HandleGetAdsIdentify") HandleGetAdsIdentify(argument);
}

int64_t GameHelper::CurrentTimeMilisReal() { return GameHelperAndroid::CurrentTimeMilisReal(); }

void GameHelper::getLanguageCode() {
  languageCode_ = ToLower(GameHelperAndroid::getLanguageCode());
  LogInfo("dodev: getLanguageCode={}", languageCode_);
  Prefs().SetString(kLanguageKey, languageCode_);
}

// The returned text is dropped; the country is taken from the HandleGetCountryCode message
// instead.
void GameHelper::getCountryCode() { GameHelperAndroid::getCountryCode(false); }

void GameHelper::getAdsIdentify() {
  LogInfo("dodev: call getAdsIdentify");
  GameHelperAndroid::getAdsIdentify();
}

void GameHelper::HandleGetCountryCode(std::string_view code) {
  // The old code is captured by value because the field already holds the new one when the queued
  // task runs. With "vn" stored, an answer of "VN" is lowered to "vn": it is saved and signalled,
  // but the ad rules are not applied again.
  const std::string previous = std::exchange(countryCode_, ToLower(code));
  Dispatcher::Main().Enqueue(Guarded([this, previous] {
    LogInfo("dodev: countryCode={}", countryCode_);
    // Saving comes before the signal, so a listener that reads the preference finds the new
    // country.
    Prefs().SetString(kCountryKey, countryCode_);
    OnCountryCode->Emit();
    if (previous != countryCode_) ApplyRegionAdRules();
  }));
}

void GameHelper::HandleGetAdsIdentify(std::string_view id) {
  adsIdentify_ = id;
  LogInfo("dodev: AdsIdentify={}", adsIdentify_);
  Dispatcher::Main().Enqueue(Guarded([this] { Prefs().SetString(kAdsIdKey, adsIdentify_); }));
}

bool GameHelper::showCMP() {
  // Either sign is enough: the flag covers this run, the preference earlier ones. The bridge is
  // then told that no form is coming. A result of true means that the form was requested, not that
  // it was answered.
  if (*isShowCMP || Prefs().GetInt(GameAdsHelperBridge::kConsentShownKey) > 0) {
    GameAdsHelperBridge::appOnNotShowCMP();
    return false;
  }
  *isShowCMP = true;
  GameHelperAndroid::showCMP(false);
  return true;
}

bool GameHelper::isRequestIDFA() {
  LogInfo("dodev: requestIDFA lvshowrequest={}", Prefs().GetInt(kTrackingLevelKey));
  return false;
}

void GameHelper::requestIDFA() { Prefs().SetInt(kTrackingLevelKey, -1); }

void GameHelper::gotoStore(const std::string& idapp) { OpenUrl(AppConfig::urlstore(idapp)); }

void GameHelper::gotoLink(const std::string& url) { OpenUrl(url); }

std::string GameHelper::getlinkStore() { return AppConfig::urlstore(AppConfig::appid()); }

std::string GameHelper::getlinkHttpStore() { return AppConfig::urlstorehttp(AppConfig::appid()); }

void GameHelper::openFanpage(const std::string& pageid) {
  const bool hasApp = checkPackageAppIsPresent("com.facebook.katana");
  // The page id is appended directly, so the configured prefix has to end with its own separator.
  OpenUrl((hasApp ? "fb://page/" : Settings().GetString("links.socialPages")) + pageid);
}

bool GameHelper::checkPackageAppIsPresent(const std::string& package) {
  return GameHelperAndroid::checkPackageAppIsPresent(package);
}

// True says that the Java call went through, not that the player saw or wrote a review.
bool GameHelper::appReview() {
  try {
    GameHelperAndroid::appReview();
    return true;
  } catch (const JavaError&) {
    return false;
  }
}

void GameHelper::ChangeSettingVibrate(int value) { Prefs().SetInt(KeyConfigVibrate, value); }

void GameHelper::Vibrate(Type_vibreate type) {
  // Without a stored setting the answer is 1, so vibration is on until it is switched off.
  if (Prefs().GetInt(KeyConfigVibrate, 1) == 0) return;
  // The type is the index into the table, so both must keep the same order. Vib_Light is 4 and
  // gives amplitude 70 for 40 ms. A value past the end, or a negative one, which turns into a huge
  // size_t, takes the last row.
  const Vibration vibration = kVibrations[std::min(static_cast<size_t>(type), std::size(kVibrations) - 1)];
  try {
    GameHelperAndroid::Vibrate(vibration.amplitude, vibration.milliseconds);
  } catch (const JavaError&) {
    // Not every device can vibrate.
  }
}

int GameHelper::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
  LogInfo("dodev: pushNotify when={}, title={}, msg={}", timeFireInseconds, title, msg);
  return GameHelperAndroid::pushNotify(timeFireInseconds, title, msg);
}

void GameHelper::cancelNoti(const std::string& ids) {
  LogInfo("dodev: cancelNoti idsNoti={}", ids);
  GameHelperAndroid::cancelNoti(ids);
}

int GameHelper::getFreeMem() { return GameHelperAndroid::getFreeMem(); }

float GameHelper::getScreenWidth() { return Screen::Width(); }

void GameHelper::switchFlash(bool isOn) { GameHelperAndroid::switchFlash(isOn); }

}  // namespace plumfall
