#pragma once
// The rule set: when, how often and through which networks each kind of ad loads and shows. Remote configuration
// writes into the live set, which is then stored for the next start. The texts are the lasting state; the lists are
// their parsed form, which the manager prunes. Times are in ms unless marked.

#include <string>
#include <string_view>
#include <vector>

#include "kit/ads/rules/ad_rule_records.h"

namespace plumfall {

struct ObjectAdsCf {
  // The rules that take effect only once they are stored.
  static constexpr char kOpenAdShowatKey[] = "cf_open_ad_showat";
  static constexpr char kOpenAdFirstOpenKey[] = "cf_open_ad_show_firstopen";
  static constexpr char kOpenAdLevelKey[] = "cf_open_ad_level_show";
  static constexpr char kBannerBuildVersionKey[] = "android_build_ver_show_bn";

  explicit ObjectAdsCf(std::string country) : countrycode(std::move(country)) {}

  void loadFromPlayerPrefs();
  void saveAllConfig() const;
  void saveBNConfig() const;
  void saveFullConfig() const;
  void saveGiftConfig() const;
  // Takes everything but the country, `verShowBanner` and the native order.
  void coppyFromOther(const ObjectAdsCf* other);

  // The first band that covers the level, or null.
  [[nodiscard]] const StepLevelShowfull* GetStepLevelShowfull(int level) const;
  [[nodiscard]] static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& intervals);

  // These fill the lists and leave the texts alone. An empty text changes nothing.
  void parSerStepBN(std::string_view text);
  void parSerStepFull(std::string_view text);
  void parSerStepFull2(std::string_view text);
  void parSerStepGift(std::string_view text);
  void parSerStepNative(std::string_view text);
  void parSerExcluseFull(std::string_view text);
  void parSerSpecialStep(std::string_view text);
  // These replace their list whatever the text.
  void parserIntervalnumoverShow(std::string_view text, bool isFull);
  void parserFullStepLevelShow(std::string_view text);
  // Reads the remote {"type": ..., "data": [...]} into `specialType`, `specialData` and the list.
  void parSerSpecial(const Json& object);

  std::string countrycode;
  // Bit 1 banners, 2 interstitials, 4 rewarded ads.
  int maskAdsStatus = 15;

  // App-open ads.
  int OpenAdShowtype = 4;
  int OpenAdShowat = 0;  // the first session that may show one; -1 leaves them unconfigured
  int OpenAdIsShowFirstOpen = 0;
  int OpenAdDelTimeOpen = 0;
  int OpenadLvshow = 0;
  int OpenAdTimeWaitShowFirst = 0;  // s
  int typeMyopenAd = 0;

  // Banners. The timers are in seconds; the last three run only above 4.
  int verShowBanner = 0;
  int typeAutoReloadBannerCl = 0;
  int timeReloadBanner = 0;
  int timeChangeCl2Banner = 0;
  int timeAutoReloadBanner = 0;
  int timeAutoReloadBannerCl = 0;
  std::string stepShowBanner;
  std::string clIntervalnumover;
  NetworkCodes bnStepShowCircle;
  NetworkCodes bnStepShowRe;
  NetworkCodes nativeStepShow;
  std::vector<IntervalLevelShowfull> clListIntervalShow;

  // Interstitials.
  int fullTotalOfday = 0;
  int fullLevelStart = 0;
  int fullSessionStart = 0;
  int fullTimeStart = 0;
  int fullDeltatime = 0;
  int fullImgDeltatime = 0;
  int fullShowPlaying = 0;
  int fullDefaultNumover = 2;
  int isLoadMaxLow = 0;
  int typeLoadStart = 1;
  std::string stepShowFull;
  std::string fullStepLevel;
  std::string fullIntervalnumover;
  std::string excluseFullrunning;
  NetworkCodes fullStepShowCircle;
  NetworkCodes fullStepShowRe;
  NetworkCodes fullExcluseShowRunning;
  std::vector<IntervalLevelShowfull> fullListIntervalShow;
  std::vector<StepLevelShowfull> fullListStepLevelShow;

  // The second ad. `full2TypeShow` stacks it as an interstitial (1), a rewarded ad (2) or either (3) opens, or as
  // one closes (4, 5, 6).
  int full2TypeShow = 0;
  int full2LevelStart = 0;
  int full2Deltatime = 0;
  int full2Numover = 2;
  int full2Starttime = 0;
  int full2Sessiontime = 0;
  int full2CountFull = 0;
  std::string full2StepShow;
  NetworkCodes full2StepShowCircle;
  NetworkCodes full2StepShowRe;

  // Rewarded ads.
  int giftTotalOfday = 0;
  int giftDeltatime = 0;
  std::string stepShowGift;
  NetworkCodes giftStepShowCircle;
  NetworkCodes giftStepShowRe;

  // Placement lists (see PlacementEntry) and ";"-separated floors.
  std::string adCfPlacementOpen;
  std::string adCfPlacementBanner;
  std::string adCfPlacementCollapse;
  std::string adCfPlacementRect;
  std::string adCfPlacementBnNt;
  std::string adCfPlacementNattiveCl;
  std::string adCfPlacementNative;
  std::string adCfPlacementNtFull;
  std::string adCfPlacementMNtFull;
  std::string adCfPlacementFull;
  std::string adCfPlacementGift;
  std::string mytargetStepFloorECPMBanner;
  std::string mytargetStepFloorECPMFull;
  std::string mytargetStepFloorECPMGift;
  std::string yandexStepFloorECPMBanner;
  std::string yandexStepFloorECPMFull;
  std::string yandexStepFloorECPMGift;

  // Special conditions measure the session count (type 0) or the seconds played.
  int specialType = 0;
  std::string specialData;
  std::vector<SpecialConditionShow> listSpecialShow;
};

}  // namespace plumfall
