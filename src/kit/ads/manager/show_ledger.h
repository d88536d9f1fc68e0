#pragma once
// The books of full-screen ads, from which the gates decide: what is on screen, when each kind last showed or closed,
// and how many are left today.

#include <cstdint>
#include <string>

#include "kit/ads/ad_types.h"

namespace plumfall {

class AdsHelper;

// A number of shows that each new day restores.
class DayAllowance {
 public:
  explicit DayAllowance(const char* key) : key_(key) {}

  void Load(int cap);
  void Reset(int cap);
  void Spend();
  [[nodiscard]] bool IsSpent() const { return left_ < 1; }

 private:
  const char* key_;
  int left_ = 0;
};

class ShowLedger {
 public:
  // The every-N counts start here, so that the first request of a run passes.
  static constexpr int kFirstRequestCount = 100;

  explicit ShowLedger(AdsHelper& helper) : helper_(helper) {}

  // The wall clock that every time here is on, in ms.
  [[nodiscard]] static int64_t Now();

  void OpenSession();
  // Gives the day's allowances back if the day is new.
  void checkTotalShowGiftFull();
  // A first opening that lies ahead of the clock moves to now.
  int64_t SinceFirstOpen();
  [[nodiscard]] int64_t SinceSessionStart() const { return Now() - timeOpenSession_; }

  [[nodiscard]] int count4AdShowing() const { return count4AdShowing_; }
  void setIsAdsShowing(bool shown);
  // False while another ad is on screen. One that has not ended after 30 s is given up.
  bool PassShowLock();

  // An ad was accepted by its adapter. `isShowLoad` puts the wait overlay up until it appears.
  void BeginShow(bool isShowLoad);
  void HideBackdrop();
  // Counts a full-screen ad of either kind in the total since the install, and reports it.
  static void logCountTotal();
  // Counts an interstitial or a rewarded ad in the total of its kind since the install, and reports it. A second ad
  // stacked on an interstitial is decided before that interstitial is counted.
  void CountShow(AdKind kind, const std::string& placement);
  // The preference that holds the count of interstitials since the install.
  static constexpr char kInterstitialsEverKey[] = "count_full_4_point";
  [[nodiscard]] static int InterstitialsEver();

  DayAllowance countFullShowOfDay{"mem_ads_count_showFull"};
  DayAllowance countGiftShowOfDay{"mem_ads_count_showGift"};
  // When that kind last showed or closed. An image replacement moves only `tFullImgShow`.
  int64_t tFullShow = 0;
  int64_t tFullImgShow = 0;
  int64_t tFull2Show = 0;
  int64_t tGiftShow = 0;
  // The start of the show lock.
  int64_t tShowAdsCheckContinue = 0;
  // Interstitial requests since the last one, or a second ad, showed.
  int deltaloverCountFull = kFirstRequestCount;
  bool isShowFulled = false;

 private:
  void RestartFirstOpen();
  void showTransFullGift();

  AdsHelper& helper_;
  int count4AdShowing_ = 0;
  int64_t timeOpenGame_ = 0;
  int64_t timeOpenSession_ = 0;
};

}  // namespace plumfall
