#pragma once
// The ad manager: decides when each kind of ad loads and shows, and through which network. It is the face of the
// collaborators in manager/. Placement names get their format's prefix ("full_", "gift_", "bn_"...) when they lack it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/math.h"
#include "engine/scene/component.h"
#include "kit/ads/ad_types.h"
#include "kit/ads/banner_state.h"
#include "kit/ads/rules/object_ads_cf.h"
#include "kit/ads/rules/placement_rules.h"

namespace plumfall {

class AdsBase;
class AdsNativeObject;

// The answers of showGift.
namespace gift_result {
inline constexpr int kShown = 0;  // or granted without an ad
inline constexpr int kRationed = -1;
inline constexpr int kNotLoaded = -2;
inline constexpr int kAnotherAdOpen = -3;
inline constexpr int kDisabled = -4;
}  // namespace gift_result

// The bits of the stored remove-ads mask. Any of them removes every kind of ad but the rewarded one.
namespace ad_removal {
inline constexpr int kForGood = 1;
inline constexpr int kRewardedToo = 2;
inline constexpr int kSubscription = 4;  // rewarded ads too
inline constexpr int kTimed = 8;
}  // namespace ad_removal

class AdsHelper : public Component {
 public:
  static constexpr int kFullShown = 1;
  static constexpr int kGiftShown = 2;
  // kFullShown for an interstitial or a second ad, kGiftShown for a rewarded ad.
  static inline AppStatic<Signal<int>> CBShowFullGift;
  // The type and screen area of a banner.
  static inline AppStatic<Signal<int, Rect>> CBGetHighBanner;

  // Null before the first manager is created and after ClearInstance.
  [[nodiscard]] static AdsHelper* Instance();
  // Leaves the rest of the run without ads.
  static void ClearInstance();

  AdsHelper();
  ~AdsHelper() override;

  // Set by the scene. An absent adapter is not registered; `adsAdmob` and `adsAdmobLower` never are.
  Handle<AdsBase> adsAdmobMy;
  Handle<AdsBase> adsAdmobMyLower;
  Handle<AdsBase> adsIron;
  Handle<AdsBase> adsApplovinMax;
  Handle<AdsBase> adsApplovinMaxMy;
  Handle<AdsBase> adsApplovinMaxLow;
  Handle<AdsBase> adsMyTarget;
  Handle<AdsBase> adsMyYandex;
  Handle<AdsBase> adsToponMe;
  Handle<AdsBase> adsAdmob;
  Handle<AdsBase> adsAdmobLower;
  Handle<GameObject> ImgBgBanner;
  Handle<GameObject> bgFullGift;
  std::string OpenAdIdAndroid;
  bool isFullLoadStart = false;
  bool isGiftLoadStart = false;
  bool isFullLoadWhenClose = false;
  bool isGiftLoadWhenClose = false;

  // Read from the preferences at the start, and written by remote configuration.
  ObjectAdsCf currConfig{"default"};
  int statusLogicIron = 0;
  int useNativeCollapse = 1;
  int useNativeBn = 1;
  int isNtclCloseWhenClick = 0;
  int isNewlogFirtOpen = 3;
  int cfStatusRemoveAdsInterval = 1;

  BannerState banner;
  // The levels of the last requests, for the reload after a close.
  int levelCurr4Full = 0;
  int levelCurr4Gift = 0;

  // Start-up and configuration.
  void wrapperInitAds();
  // Runs wrapperInitAds again half a second later. Nothing in the game asks for it.
  void reinitAds();
  void initAds();
  void onAdsInitSuc();
  [[nodiscard]] bool isinitCall() const { return isinitCall_; }
  [[nodiscard]] bool isInitSuc() const { return isInitSuc_; }
  // Stores the rule set and puts it into force.
  void configWithRegion(bool iSFromFir);
  void reinit();
  void checkChangeSpecialCon();
  void initECPMFloorAdMobMy(bool iSFromFir);
  [[nodiscard]] bool isDisableAds(AdKind kind) const;
  // The enabled adapter that serves the code, or null.
  [[nodiscard]] AdsBase* getAdsFromId(int code) const;
  // The adapter registered under the code, enabled or not, or null.
  [[nodiscard]] AdsBase* RegisteredAdapter(int code) const;
  void clearCurrAds(const std::string& placement);

  // Placement rules. A missing record is made with `dfValue` as its flag, unless that is negative.
  AdCfPlacement* getCfAdsPlacement(const std::string& pl, int dfValue);
  void parserConfigAdsPlacement(std::string_view table);
  void resetCfAdsPlacement();

  // Removal. With a `flagCheckGift` of 1 it asks whether rewarded ads are removed too.
  [[nodiscard]] static bool isRemoveAds(int flagCheckGift = 0);
  // With hours, adds a timed removal from the Unix second `timeBuy` (0 for now) in place of the flag.
  static void setRemoveAds(int flag, int timeRemoveHours = 0, int64_t timeBuy = 0);
  static void resetAdsSub();
  [[nodiscard]] static int64_t timePurchaseRemoveAdWithTime();
  void ResetAdsTime();
  void removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result);
  [[nodiscard]] bool isRemoveAdsInterval() const;
  void setStartTimeNoAds();
  [[nodiscard]] bool isNoAdsTime() const;

  // Interstitials. A refusal answers false and never calls back; an accepted show ends exactly once, after this has
  // returned. `typeShowOnPlaying` 1 marks a show during play and 2 one that also leaves the interval clocks alone.
  // The placement's rule decides the image type, whatever `typeShowImg` says.
  bool showFull(const std::string& placement, int level, int typeShowImg, int typeShowOnPlaying, bool isShowLoad,
                bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime, bool isAllowShow2);
  // A positive `typeImg` loads only the native full-screen ad (bit 1) or the lower-floor interstitial (bit 2).
  void loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                         AdCallBack cb = {});
  [[nodiscard]] bool isFull4Show(const std::string& placement, bool isOpenAds, bool isAll);
  [[nodiscard]] bool hasFullLoaded(const std::string& placement, bool incluseImg);
  [[nodiscard]] bool checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                       bool ischecknumover);
  void setTimeShowFull();
  void loadFull2(const std::string& placement, int level, AdCallBack cb = {});
  [[nodiscard]] bool isFull24Show(const std::string& placement);

  // Rewarded ads. The answer is one of gift_result.
  int showGift(const std::string& placement, int lv, AdCallBack cb, bool isAllowShow2, bool isautoClosentfullwhenClick);
  void loadGift4ThisTurn(const std::string& placement, int lv, AdCallBack cb = {});
  [[nodiscard]] bool isGift4Show(const std::string& placement, bool isAll);

  // Full-screen ads of any kind.
  [[nodiscard]] int count4AdShowing() const;
  void setIsAdsShowing(bool shown);
  // An interstitial or a second ad has shown in this run.
  [[nodiscard]] bool isShowFulled() const;
  // For adapters to call when a network says that an ad has finished. The manager goes by the close instead.
  void onCloseFullGift(bool /*isFull*/) {}
  // The application left the foreground, or came back.
  void OnResignActive();
  void OnBecomeActive();

  // Banners. `flagCollapse` 1 asks for a collapsible form, and 2 for one without a close button.
  void showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                  int width, int maxH, float dxCenter = 0, int dfFlagShow = 1, int lvShow = kPlayersLevel);
  void loadBanner(const std::string& placement, App_Open_ad_Orien orien, bool isCollapse, int width, float dxCenter = 0,
                  int dfFlagShow = 1, int lvShow = kPlayersLevel);
  void hideBanner(int type, bool isOnlyBn);
  void destroyBanner();
  void hideOtherBanner(int typeAdsShow);
  void hideNtCl();
  void loadNativeCl4NextShow(const std::string& placement);
  void prebannerwhenCloseNtCl();
  void onBannerLoadOk(int adsType);
  void onBannerLoadFail(int adsType);
  void onGetBanner(int adType, Rect area);
  // Pixels for a size in density-independent units.
  [[nodiscard]] static float getBannerSize(int size);
  // The picture and the action of the house banner that remote configuration stored. Empty when there is none.
  struct HouseBanner {
    std::string imgBanner;
    std::string actionBanner;
  };
  [[nodiscard]] static HouseBanner MyBanner();

  // False when it is refused; the standard banner then shows instead, if banners are allowed.
  bool showBannerCollapse(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                          int maxH, float dxCenter = 0, int dfFlagShow = 1, int lvShow = kPlayersLevel);
  void hideBannerCollapse(bool isDestroy);
  void showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                      float dyVertical, int dfFlagShow);
  void hideBannerRect();

  // App-open ads. 0 when none may show; otherwise 1, or the first-open mode when asked about the first opening.
  [[nodiscard]] int isShowOpenAds(bool isShowFirst) const;
  bool showOpenAds();
  [[nodiscard]] std::string OpenAdUnitId() const;

  // In-game native ads.
  void showNative(const std::string& placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                  AdCallBack cb, int dfShow);
  void loadNative(const std::string& placement, bool stillShowWhenRmAd);
  void loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd);
  void freeNative(AdsNativeObject* ad);

 private:
  struct Collaborators;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  Routine loadStart();

  std::unique_ptr<Collaborators> parts_;
  bool isinitCall_ = false;
  bool isInitSuc_ = false;
};

}  // namespace plumfall
