#pragma once
// The books of full-screen ads, from which the gates decide: what is on screen, when each kind last showed or closed,
// and how many are left today.

#include <cstdint>
#include <limits>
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

  // The game's running time in ms, which the spacings between shows are measured on, so that a clock set back holds
  // no ad back.
  [[nodiscard]] static int64_t Now();
  // Since that time of Now(); a time that never came is long ago.
  [[nodiscard]] static int64_t Since(int64_t stamp);
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::min();

  void OpenSession();
  // Gives the day's allowances back if the day is new.
  void checkTotalShowGiftFull();
  void RestoreDayAllowances();
  // On the wall clock, as the first opening is kept across runs; never negative. One that lies ahead of the clock moves
  // to now, and the time since it starts again from 0.
  int64_t SinceFirstOpen();
  [[nodiscard]] int64_t SinceSessionStart() const { return Since(timeOpenSession_); }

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
  // When that kind last showed or closed, on Now(). An image replacement moves only `tFullImgShow`.
  int64_t tFullShow = kNever;
  int64_t tFullImgShow = kNever;
  int64_t tFull2Show = kNever;
  int64_t tGiftShow = kNever;
  // The start of the show lock.
  int64_t tShowAdsCheckContinue = kNever;
  // Interstitial requests since the last one, or a second ad, showed.
  int deltaloverCountFull = kFirstRequestCount;
  bool isShowFulled = false;

 private:
  void RestartFirstOpen(int64_t nowMs);
  void showTransFullGift();

  AdsHelper& helper_;
  int count4AdShowing_ = 0;
  int64_t timeOpenGame_ = 0;
  int64_t timeOpenSession_ = 0;
};

}  // namespace plumfall
