#pragma once
// The wire to the in-house Java ad plug-in. Each proxy owns one object of the plug-in's class, and its commands call
// that object's methods at once. A show answers whether it has begun.

#include <string>
#include <vector>

#include "kit/ad_networks/common/plugin_events.h"
#include "kit/ad_networks/common/plugin_settings.h"
#include "platform/java_bridge.h"

namespace plumfall {

// The commands. Made without a plug-in object, they do nothing and every show answers false.
class AdsAdmobMyIF {
 public:
  using Name = const std::string&;

  static constexpr char AdsAdmobMyName[] = "veveda.plugin.myads.adsmob.AdsAdmobMy";
  static constexpr char IFAdsAdmobMyName[] = "veveda.plugin.myads.adsmob.IFAdsAdmobMy";

  AdsAdmobMyIF() = default;
  virtual ~AdsAdmobMyIF() = default;

  void Initialize();
  void setLog(bool isLog);

  void loadOpenAd(Name placement, Name adsId);
  bool showOpenAd(Name placement, int timeDelay);

  bool showBanner(Name placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter);
  void loadBanner(Name placement, Name adsId, bool iPad);
  void hideBanner();
  void destroyBanner();

  bool showBannerCl(Name placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter);
  void loadBannerCl(Name placement, Name adsId, bool iPad);
  void hideBannerCl();
  void destroyBannerCl();

  bool showBannerRect(Name placement, int pos, float width, int maxH, float dxCenter, float dyVertical);
  void loadBannerRect(Name placement, Name adsId);
  void hideBannerRect();
  void destroyBannerRect();

  bool showBnNt(Name placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter, float dyVertical,
                int trefresh);
  void loadBnNt(Name placement, Name adsId, bool iPad);
  void hideBnNt();
  void destroyBnNt();

  void loadNativeCl(Name placement, Name adsId, int orient);
  bool showNativeCl(Name placement, int pos, int width, float dxCenter, bool isHideBtClose, bool isLouWhenick);
  void hideNativeCl();

  void setCfNtFull(const NativeFullClickSettings& values);
  void setCfNtFullFbExcluse(int rows, int columns, Name areaExcluse);
  void setCfNtClFbExcluse(int rows, int columns, Name areaExcluse);

  void loadNativeFull(Name placement, Name adsId, int orient);
  bool showNativeFull(Name placement, int timeShowBtClose, int timeDelay, bool isAutoCloseWhenClick);
  void loadMultiNtFull(Name placement, Name adsId, int orient);
  bool showMultiNtFull(Name placement, int timeClose, bool isAutoCloseWhenClick);

  void clearCurrFull(Name placement);
  void loadFull(Name placement, Name adsId);
  bool showFull(Name placement, int timeDelay);
  void clearCurrGift(Name placement);
  void loadGift(Name placement, Name adsId);
  bool showGift(Name placement);

 protected:
  // Throws JavaError. Callbacks of other formats are dropped.
  AdsAdmobMyIF(PluginInlet inlet, std::vector<PluginAdType> formats);

  // True if the method answered true.
  bool Send(std::string_view method, const JavaArguments& arguments = {});

 private:
  // For the commands that the lower-floor proxy keeps to itself.
  virtual bool SendIfMain(std::string_view /*method*/, const JavaArguments& /*arguments*/) { return false; }

  JavaRef adsAdmobMy_;
};

class AdsAdmobMyAndroid final : public AdsAdmobMyIF {
 public:
  explicit AdsAdmobMyAndroid(PluginInlet inlet);

  void setTestDevices(Name testDevices) { Send("setTestDevices", {testDevices}); }

 private:
  bool SendIfMain(std::string_view method, const JavaArguments& arguments) override { return Send(method, arguments); }
};

class AdsAdmobMyLowAndroid final : public AdsAdmobMyIF {
 public:
  explicit AdsAdmobMyLowAndroid(PluginInlet inlet);
};

}  // namespace plumfall
