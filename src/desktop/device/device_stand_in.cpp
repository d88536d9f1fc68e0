/*
 * Defines Java classes and static methods under fixed names and answers them from settings, the
 * data folder and constants. Install runs the three Define steps over one shared DeviceStandIn,
 * whose fields the handlers read and change through `this`. Some handlers return their answer
 * directly, while others go through SendLater, which queues a message to a game object by name.
 * ShowAppOpenAd holds isAdShowing_ up until the presenter reports the close, and ResumeWatch
 * passes each return to the foreground on to OnResume.
 */
#include "desktop/device/device_stand_in.h"

#include <cstdlib>

#include "base/text.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/stage.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/java_registry.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr const char* kDeviceReceiver = "GameHelper";
constexpr const char* kAdsReceiver = "GameAdsHelperBridge";
constexpr const char* kConsentString = "desktop-test-consent";
constexpr int kFreeMegabytes = 2048;
constexpr int kAndroidLevel = 33;

AppStatic<DeviceStandIn> standIn;

void SendLater(const char* receiver, const char* method, std::string argument) {
  // The receiver and method are captured as bare pointers, so pass only strings that outlive the
  // queue, such as literals. The argument is copied.
  Dispatcher::Main().Enqueue([=] { Stage::Get().SendMessage(receiver, method, argument); });
}

// Kept outside the preferences, as a phone's identifiers outlast the game's own data.
std::string LastingUuid(const std::string& name) {
  const std::string file = "device/" + name;
  // A stored but empty file counts as absent, so a new identifier takes its place.
  if (std::optional<std::string> stored = Files().Read(file); stored && !stored->empty()) return *stored;
  std::string made = NewUuid();
  Files().Write(file, made);
  return made;
}

// Tells the stand-in what a phone's activity would hear.
class ResumeWatch : public Component {
  void OnApplicationPause(bool paused) override {
    if (!paused) standIn->OnResume();
  }
};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // "pt-BR" is cut at the hyphen to "pt". With no separator the whole text is kept, so "POSIX"
  // becomes "posix", fails the length test below and gives "en".
  const std::string language = ToLower(locale.substr(0, locale.find_first_of("_-.@:")));
  const bool isCode = (language.size() == 2 || language.size() == 3) &&
                      std::ranges::all_of(language, [](char letter) { return letter >= 'a' && letter <= 'z'; });
  return isCode ? language : "en";
}

std::string DesktopLanguage() {
  // The first variable that is set and not empty decides, even when it names no language: LC_ALL=C
  // gives "en" although LANG says "de_DE".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return "en";
}

DeviceStandIn& DeviceStandIn::Get() { return *standIn; }

DeviceStandIn& DeviceStandIn::Install(std::string language) {
  JavaClass& util = JavaClasses().Define("veveda.plugin.util.GameUtil");
  standIn->DefineIdentity(util, std::move(language));
  standIn->DefineServices(util);
  standIn->DefineAppOpenAd(util);
  JavaClasses().Define("veveda.plugin.util.TimeUtil").Static("getTimeLocal", [](JavaRef) { return Clock().NowMs(); });
  JavaClasses().Define("android.os.Build$VERSION").StaticField("SDK_INT", kAndroidLevel);

  GameObject& watch = GameObject::Create("DeviceStandIn");
  // Without this the watch would go with the scene that was open at installation, and later
  // resumes would go unheard.
  watch.KeepAcrossScenes();
  watch.Add<ResumeWatch>();
  return *standIn;
}

void DeviceStandIn::DefineIdentity(JavaClass& util, std::string language) {
  util.Static("getLanguageCode", [language](JavaRef) {
    // Read at each call, so a changed setting shows without another Install. A full locale such as
    // "de_AT" is accepted here, while the installed fallback is returned as it is.
    const std::string chosen = Settings().GetString("device.language");
    return chosen.empty() ? language : LanguageOfLocale(chosen);
  });
  // The country goes out twice, as the return value and as a later message, so callers of either
  // kind are served.
  util.Static("getCountryCode", [](JavaRef, bool) {
    std::string country = Settings().GetString("device.country", "us");
    SendLater(kDeviceReceiver, "HandleGetCountryCode", country);
    return country;
  });
  // Returns nothing itself; the identifier arrives only by message, and is made on the first
  // request.
  util.Static("getAdsIdentify",
              [](JavaRef) { SendLater(kDeviceReceiver, "HandleGetAdsIdentify", LastingUuid("advertising_id")); });

  JavaClasses().Activity().On("getContentResolver",
                              [] { return std::make_shared<JavaProxy>("android.content.ContentResolver"); });
  // The name asked for is ignored, so every secure setting reads as the device identifier.
  JavaClasses().Define("android.provider.Settings$Secure").Static("getString", [](JavaRef, std::string) {
    return ReplaceAll(LastingUuid("device_id"), "-", "");
  });
}

void DeviceStandIn::DefineServices(JavaClass& util) {
  util.Static("ShowconsentCMP", [this](JavaRef, bool) {
    ++consentRequests;
    // Both messages are queued in this order, the notice of showing first and the consent string
    // after it. No form is put up between them.
    SendLater(kAdsReceiver, "AndroidCBOnShowCMP", "1");
    SendLater(kAdsReceiver, "AndroidCBCMP", kConsentString);
  });
  util.Static("appReview", [this](JavaRef) { ++reviewRequests; });
  util.Static("vibrate", [this](JavaRef, int amplitude, int length) { lastVibration = {amplitude, length}; });
  util.Static("switchFlash", [this](JavaRef, bool isOn) { isFlashOn = isOn; });
  util.Static("getFreeMem", [](JavaRef) { return kFreeMegabytes; });
  util.Static("ScreenInfo", [](JavaRef) {});
  util.Static("fixBannerBug", [] {});

  util.Static("setupEnviromentNotify", [](JavaRef, std::string, std::string) {});
  util.Static("setupPushNotify", [this](JavaRef, std::string table) { notificationTable = std::move(table); });
  util.Static("pushNoti", [this](JavaRef, std::string title, std::string, int) {
    // The number is raised before use, so ids start at 1 and 0 never names a notification.
    scheduledNotifications[++lastNotificationId_] = std::move(title);
    return lastNotificationId_;
  });
  util.Static("cancelNoti", [this](JavaRef, std::string ids) {
    // Text that is no number turns into 0, which no notification has: "2,x,5" removes 2 and 5 and
    // passes over the x.
    for (const std::string& id : Split(ids, ',')) scheduledNotifications.erase(ParseInt(id).value_or(0));
  });
}

void DeviceStandIn::DefineAppOpenAd(JavaClass& util) {
  util.Static("configAppOpenAd",
              [this](JavaRef, int, int showAt, int, int, std::string) { isAdConfigured_ = showAt >= 0; });
  util.Static("setRemoveAds4OpenAds", [this](JavaRef, int removed) { areAdsRemoved_ = removed != 0; });
  util.Static("setAllowShowOpen", [this](bool allowed) { allowsAppOpenAd = allowed; });
  util.Static("isOpenAdLoaded", [this] { return HasAppOpenAd(); });
  util.Static("showAppOpenAd", [this](bool isFirst) { ShowAppOpenAd(isFirst); });
}

// Leaves allowsAppOpenAd out, so an ad can be reported as loaded while ShowAppOpenAd still
// declines to show it.
bool DeviceStandIn::HasAppOpenAd() const {
  return presentAppOpenAd && isAdConfigured_ && !areAdsRemoved_ && !isAdShowing_;
}

void DeviceStandIn::ShowAppOpenAd(bool isFirst) {
  if (!HasAppOpenAd() || !allowsAppOpenAd) return;
  // Raised before the presenter runs, because a presenter may close the ad within the call; raised
  // afterwards, the flag would then stay up and block every later ad.
  isAdShowing_ = true;
  SendLater(kAdsReceiver, "onShowOpenNative", isFirst ? "onFirstAdOpen" : "onAdOpen");
  presentAppOpenAd([this] {
    isAdShowing_ = false;
    SendLater(kAdsReceiver, "onShowOpenNative", "onAdClose");
  });
}

// Only sends the request; showing the ad remains a separate call to showAppOpenAd. Nothing is sent
// while an ad is up, so returning from the ad itself does not ask for another.
void DeviceStandIn::OnResume() const {
  if (isAdConfigured_ && allowsAppOpenAd && !areAdsRemoved_ && !isAdShowing_)
    SendLater(kAdsReceiver, "showOpenAd", "resume");
}

}  // namespace plumfall
