#pragma once
// The application's constants, as the kit knows them.

#include <string>

namespace plumfall {

struct AppConfig {
  static constexpr int gameID = 0;
  // The version number in logs and version tests.
  static constexpr int verapp = 18;
  static constexpr const char* platformName = "ANDROID";
  static constexpr bool isDataEncode = true;
  static constexpr int Flag_show_langeAge = 0;
  static constexpr const char* urlLogEvent = "";
  static constexpr bool IAP_use_new = true;
  static constexpr int Flag_Admob_Optimize = 0;
  static constexpr bool isHardwareAccelerated = true;
  // The percentages of ad and purchase revenue that are reported.
  static constexpr int PerValuePostFir = 100;
  static constexpr int PerValuePostIAP = 70;

  // Network orders, in the grammar of the ad rules.
  static constexpr const char* defaultStepBanner = "cir:0#re:3";
  static constexpr const char* defaultStepFull = "cir:3#re:0,10";
  static constexpr const char* defaultExcluseFull = "";
  static constexpr const char* defaultStepGift = "cir:3#re:0";
  static constexpr bool isOnlyDefault = false;
  static constexpr bool isBannerIpad = true;

  // The store's page of a package, in the store's own scheme and on the web.
  [[nodiscard]] static std::string urlstore(const std::string& packageId);
  [[nodiscard]] static std::string urlstorehttp(const std::string& packageId);

  // The version as people read it: "1.0.0".
  [[nodiscard]] static std::string versionText();

  // From the build settings: the package id, the privacy policy and the backend's base address.
  [[nodiscard]] static std::string appid();
  [[nodiscard]] static std::string urlPolicy();
  [[nodiscard]] static std::string urlSocial();
};

}  // namespace plumfall
