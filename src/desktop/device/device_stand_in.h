#pragma once
// Stands in for the phone's Java device classes: identity, locale, clock, consent, notifications and the app-open ad.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace plumfall {

class JavaClass;

// "de" for "de_AT.UTF-8", and "en" for "C", "POSIX" or anything else that names no language.
[[nodiscard]] std::string LanguageOfLocale(std::string_view locale);
// The language that the desktop's user asks programs for.
[[nodiscard]] std::string DesktopLanguage();

// The country is the setting "device.country" and the language "device.language". Identifiers are made once for each
// data folder. Answers that a phone gives later arrive on the next frame.
class DeviceStandIn {
 public:
  // Registers the classes for this run. The language serves when the setting names none.
  static DeviceStandIn& Install(std::string language);
  [[nodiscard]] static DeviceStandIn& Get();

  // Puts a full-screen test ad up, and calls back when it is closed. Without it no app-open ad ever loads.
  std::function<void(Action onClosed)> presentAppOpenAd;

  // What the game has asked of the device in this run.
  struct Vibration {
    int amplitude = 0;
    int milliseconds = 0;
  };
  Vibration lastVibration;
  int reviewRequests = 0;
  int consentRequests = 0;
  std::string notificationTable;
  // The titles of single notifications, by id.
  std::map<int, std::string> scheduledNotifications;
  bool isFlashOn = false;
  bool allowsAppOpenAd = true;

  // The application came back to the foreground, which is the moment for an app-open ad.
  void OnResume() const;

 private:
  void DefineIdentity(JavaClass& util, std::string language);
  void DefineServices(JavaClass& util);
  void DefineAppOpenAd(JavaClass& util);
  [[nodiscard]] bool HasAppOpenAd() const;
  void ShowAppOpenAd(bool isFirst);

  int lastNotificationId_ = 0;
  bool isAdConfigured_ = false;
  bool areAdsRemoved_ = false;
  bool isAdShowing_ = false;
};

}  // namespace plumfall
