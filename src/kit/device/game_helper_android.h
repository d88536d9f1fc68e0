#pragma once
// The one place where the kit calls the Java device classes. Each call blocks, and a failure reaches the caller as an
// exception. Answers that take time come back as messages to GameHelper.

#include <cstdint>
#include <string>
#include <vector>

namespace plumfall {

struct GetCountryCodeArgs {
  std::string CountryCode;
};

class GameHelperAndroid {
 public:
  [[nodiscard]] static std::string getDeviceId();
  static std::string getCountryCode(bool isRequestPermission);
  [[nodiscard]] static std::string getLanguageCode();
  static void getAdsIdentify();
  [[nodiscard]] static int64_t CurrentTimeMilisReal();

  static void setRemoveAds4OpenAds(int isRemove);
  static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow, const std::string& aid);
  static void showAppOpenAd(bool isShowFirst);
  [[nodiscard]] static bool isOpenAdLoaded();
  static void setAllowShowOpen(bool isAllowShowOpenAd);
  static void fixbugBanner();
  static void showCMP(bool istest);
  static void appReview();

  static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
  static void setupLocalNotifyNotify(const std::string& dataNoti);
  // Gives the notification's id.
  static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
  static void cancelNoti(const std::string& ids);

  // The length is in milliseconds; an amplitude of -1 is the device's default strength.
  static void Vibrate(int amply, int lenght);
  static void switchFlash(bool isOn);
  static void ScreenInfo();
  [[nodiscard]] static int getFreeMem();
  // The application may not list other packages, so it never finds one.
  [[nodiscard]] static bool checkPackageAppIsPresent(const std::string& /*pkg*/) { return false; }
  static void Share(const std::string& body, const std::string& subject, const std::string& url,
                    const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                    const std::string& chooserText);
};

}  // namespace plumfall
