#pragma once
// Receives the ad-related messages that the device's plug-ins send to the scene by name: app-open requests and
// revenue, the tracking answer, leaving and returning to the foreground, and the consent form's events.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plumfall {

class GameAdsHelperBridge : public Component {
 public:
  static constexpr char kObjectName[] = "GameAdsHelperBridge";
  // The consent form was shown, or will not be.
  static constexpr int kConsentFormSettled = 0;
  // The text is the consent string.
  static constexpr int kConsentGiven = 1;
  static inline AppStatic<Signal<int, const std::string&>> CBRequestGDPR;

  [[nodiscard]] static GameAdsHelperBridge* Instance();
  // A shorter text is a refusal.
  [[nodiscard]] static bool IsConsentString(std::string_view text) { return text.size() > 5; }
  static void appOnNotShowCMP();
  // Keeps under kConsentShownKey that the consent form has been shown, so that it is not shown again.
  static void onshowCmp();
  static constexpr char kConsentShownKey[] = "mem_show_CMP";

  // The messages, each also reached by its name through Stage::SendMessage.
  void showOpenAd(const std::string& text);
  void showOpenAdsRe(const std::string& text);
  void onShowOpenNative(const std::string& eventName);
  // "precision;currency;micros".
  void onOpenAdPaidEvent(const std::string& text);
  void requestIDFACallBack(const std::string& status);
  void gameIsResignActive(const std::string& text);
  void gameIsBecomeActive(const std::string& text);
  void AndroidCBOnShowCMP(const std::string& status);
  void iOSCBOnShowCMP(const std::string& status);
  void AndroidCBCMP(const std::string& consent);
  void iOSCBCMP(const std::string& consent);

 private:
  void OnCreate() override;
  void OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace plumfall
