/*
 * Turns typed C++ calls into Java calls by class and method name, and converts the answers back
 * with As. Apart from the device id, the clock and sharing, they go through two small templates
 * that fill in the utility class and, where needed, the activity. Names, argument order and
 * argument types must fit the Java methods, because the C++ compiler cannot check them. Nothing is
 * caught here.
 */
#include "kit/device/game_helper_android.h"

#include "kit/device/java_helper.h"

namespace plumfall {
namespace {

constexpr std::string_view kGameUtil = "veveda.plugin.util.GameUtil";
constexpr std::string_view kTimeUtil = "veveda.plugin.util.TimeUtil";
constexpr std::string_view kIntent = "android.content.Intent";

// For methods that take no activity; the arguments are passed exactly as given.
template <class... Args>
JavaValue CallUtil(std::string_view method, const Args&... args) {
  return CallJavaHelper(kGameUtil, method, args...);
}

// Puts the current activity in front, so Vibrate(70, 40) reaches Java as vibrate(activity, 70,
// 40).
template <class... Args>
JavaValue CallWithActivity(std::string_view method, const Args&... args) {
  return CallUtil(method, Java().CurrentActivity(), args...);
}

}  // namespace

// Reads the system setting directly from the platform's own class, which needs the activity's
// content resolver; the in-house helper is not involved.
std::string GameHelperAndroid::getDeviceId() {
  const JavaValue resolver = Java().CurrentActivity()->Call("getContentResolver");
  return Java().CallStatic("android.provider.Settings$Secure", "getString", resolver, "android_id").As<std::string>();
}

std::string GameHelperAndroid::getCountryCode(bool isRequestPermission) {
  return CallWithActivity("getCountryCode", isRequestPermission).As<std::string>();
}

std::string GameHelperAndroid::getLanguageCode() { return CallWithActivity("getLanguageCode").As<std::string>(); }

void GameHelperAndroid::getAdsIdentify() { CallWithActivity("getAdsIdentify"); }

// The value has to stay 64 bits wide: Unix time in milliseconds is far beyond the range of an int.
int64_t GameHelperAndroid::CurrentTimeMilisReal() {
  return CallJavaHelper(kTimeUtil, "getTimeLocal", Java().CurrentActivity()).As<int64_t>();
}

void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) { CallWithActivity("setRemoveAds4OpenAds", isRemove); }

void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                        const std::string& aid) {
  CallWithActivity("configAppOpenAd", typeShow, showAtOpen, isShowFirst, deltaTimeShow, aid);
}

void GameHelperAndroid::showAppOpenAd(bool isShowFirst) { CallUtil("showAppOpenAd", isShowFirst); }

bool GameHelperAndroid::isOpenAdLoaded() { return CallUtil("isOpenAdLoaded").As<bool>(); }

void GameHelperAndroid::setAllowShowOpen(bool isAllowShowOpenAd) { CallUtil("setAllowShowOpen", isAllowShowOpenAd); }

void GameHelperAndroid::fixbugBanner() { CallUtil("fixBannerBug"); }

void GameHelperAndroid::showCMP(bool istest) { CallWithActivity("ShowconsentCMP", istest); }

void GameHelperAndroid::appReview() { CallWithActivity("appReview"); }

void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
  CallWithActivity("setupEnviromentNotify", nameAc, nameIcon);
}

void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) {
  CallWithActivity("setupPushNotify", dataNoti);
}

// Java expects the delay last, after the two texts, while the C++ signature has it first.
int GameHelperAndroid::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
  return CallWithActivity("pushNoti", title, msg, timeFireInseconds).As<int>();
}

void GameHelperAndroid::cancelNoti(const std::string& ids) { CallWithActivity("cancelNoti", ids); }

void GameHelperAndroid::Vibrate(int amply, int lenght) { CallWithActivity("vibrate", amply, lenght); }

void GameHelperAndroid::switchFlash(bool isOn) { CallWithActivity("switchFlash", isOn); }

void GameHelperAndroid::ScreenInfo() { CallWithActivity("ScreenInfo"); }

int GameHelperAndroid::getFreeMem() { return CallWithActivity("getFreeMem").As<int>(); }

void GameHelperAndroid::Share(const std::string& body, const std::string& subject, const std::string& url,
                              const std::vector<std::string>& /*filePaths*/, const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
  // Reads the Intent constants by name from the platform class, so their values are not repeated
  // here.
  const auto constant = [](std::string_view name) { return Java().GetStatic(kIntent, name); };
  const JavaRef intent = Java().New(kIntent);
  intent->Call("setAction", constant("ACTION_SEND"));
  intent->Call("setType", mimeType);
  intent->Call("putExtra", constant("EXTRA_SUBJECT"), subject);
  intent->Call("putExtra", constant("EXTRA_TEXT"), body);
  // Without a url the stream extra is left out and only the subject and body are shared. The text
  // is parsed first because Android expects a Uri object in this extra.
  if (!url.empty())
    intent->Call("putExtra", constant("EXTRA_STREAM"), Java().CallStatic("android.net.Uri", "parse", url));

  // The chooser is itself an intent that wraps the first one under the given title, so
  // startActivity receives an intent in both cases.
  const JavaValue started = chooser ? Java().CallStatic(kIntent, "createChooser", intent, chooserText) : intent;
  Java().CurrentActivity()->Call("startActivity", started);
}

}  // namespace plumfall
