#pragma once
// The kit's entry to the device: identity and locale, the wall clock, app-open permission, consent, links, vibration.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

enum class Type_vibreate { Vib_Max, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

// What needs no state of the facade is static, and so works before it exists.
class GameHelper : public Component {
 public:
  static constexpr const char* CountryDefault = "default";
  static constexpr const char* KeyConfigVibrate = "key_config_vibrate";

  // The facade that was created first, or null.
  [[nodiscard]] static GameHelper* Instance() { return instance_->Get(); }

  // Unix milliseconds in UTC.
  [[nodiscard]] static int64_t CurrentTimeMilisReal();

  [[nodiscard]] const std::string& deviceid() const { return deviceid_; }
  void SetDeviceid(std::string id) { deviceid_ = std::move(id); }
  // Lower case; empty until the device has told it once.
  [[nodiscard]] const std::string& countryCode() const { return countryCode_; }
  void SetCountryCode(std::string code) { countryCode_ = std::move(code); }
  // Lower case; "default" when the device has none.
  [[nodiscard]] const std::string& languageCode() const { return languageCode_; }
  void SetLanguageCode(std::string code) { languageCode_ = std::move(code); }
  // The advertising id; empty when unknown.
  [[nodiscard]] const std::string& AdsIdentify() const { return adsIdentify_; }
  void SetAdsIdentify(std::string id) { adsIdentify_ = std::move(id); }
  // What the servers know the device by: its advertising id, or its own id while there is no usable one.
  [[nodiscard]] const std::string& ReportedId() const { return adsIdentify_.size() > 2 ? adsIdentify_ : deviceid_; }

  void getLanguageCode();
  // These two ask the device, which answers with the two messages below.
  static void getCountryCode();
  static void getAdsIdentify();
  void HandleGetCountryCode(std::string_view code);
  void HandleGetAdsIdentify(std::string_view id);

  // The permission for the next app-open ad. The Java side has a flag of its own: see setAllowShowOpenAd.
  [[nodiscard]] bool isAlowShowOpen() const { return isAlowShowOpen_; }
  void SetIsAlowShowOpen(bool allowed) { isAlowShowOpen_ = allowed; }
  static void setAllowShowOpenAd(bool isShowopen);
  // Holds the Java side's ads back while a full-screen ad is open.
  void setFlagAdShowing() const;
  // True when an ad of the ad manager is on its way; the game is resumed when that ends.
  bool showAppOpenAdFirst(int flagShow, bool allow2);
  static void loadAppOpenAdFull4First();
  static void configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid);
  static void setRemoveAds4OpenAds(int isRemove);
  [[nodiscard]] static bool isOpenAdLoaded();

  // Asks for the consent form, unless this run has or an earlier one showed it.
  static bool showCMP();
  // Android has no ad-tracking permission to ask for.
  static bool isRequestIDFA();
  static void requestIDFA();

  static void gotoStore(const std::string& idapp);
  static void gotoLink(const std::string& url);
  [[nodiscard]] static std::string getlinkStore();
  [[nodiscard]] static std::string getlinkHttpStore();
  static void openFanpage(const std::string& pageid);
  [[nodiscard]] static bool checkPackageAppIsPresent(const std::string& package);
  static void rate() { appReview(); }
  static bool appReview();

  // 0 is off.
  static void ChangeSettingVibrate(int value);
  static void Vibrate(Type_vibreate type);

  static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
  static void cancelNoti(const std::string& ids);

  [[nodiscard]] static int getFreeMem();
  [[nodiscard]] static float getScreenWidth();
  static void switchFlash(bool isOn);

  // Services of other phones, with the fixed answers that Android gives.
  using Bytes = std::vector<uint8_t>;
  using Names = std::vector<std::string>;
  [[nodiscard]] static int getFreeDisk() { return 10000; }
  static void ScreenInfo() {}
  [[nodiscard]] static bool checkLvXaDu() { return true; }
  static bool deleteImagesFromImessage(const Names& /*listNames*/, std::string_view /*groupName*/) { return false; }
  static bool deleteImageFromImessage(std::string_view /*listName*/, std::string_view /*groupName*/) { return false; }
  static bool shareImages2Imessage(const Names& /*listNames*/, const std::vector<int>& /*lenDatas*/,
                                   const Bytes& /*datas*/, std::string_view /*nameGroup*/) {
    return false;
  }
  static bool shareImage2Imessage(const Bytes& /*data*/, std::string_view /*nameImg*/, std::string_view /*nameGroup*/) {
    return false;
  }

  // Raised after each answer about the country, once it is stored.
  static inline AppStatic<Signal<>> OnCountryCode;
  // The consent form was asked for in this run.
  static inline AppStatic<bool> isShowCMP;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnMessage(std::string_view method, std::string_view argument) override;

  static inline AppStatic<Handle<GameHelper>> instance_;

  std::string deviceid_;
  std::string countryCode_;
  std::string languageCode_;
  std::string adsIdentify_;
  bool isAlowShowOpen_ = true;
};

}  // namespace plumfall
