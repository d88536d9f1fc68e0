/*
 * Keeps the counts and times that the ad gates read, and reports totals as they grow. Spacings use
 * Now(), while the age of the first opening uses the wall clock. OpenSession has to run before the
 * gates are asked, because an allowance holds 0 until it is loaded and so reads as spent.
 * Allowances and totals live in preferences and outlast the run; the spacing stamps and the
 * showing count do not.
 */
#include "kit/ads/manager/show_ledger.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/format.h"
#include "base/saturating.h"
#include "core/time/since_stamp.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/device/game_helper.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kFirstOpenSecondKey[] = "mem_topen_game";
constexpr char kAllShowsKey[] = "mem_count_to_show";
constexpr char kRewardedKey[] = "count_gift_4_point";
constexpr char kLoggedPointsKey[] = "point_last_log_vipads";

constexpr int64_t kShowLockMs = 30000;
constexpr float kBackdropIndicatorSeconds = 1;

// A player who watches many ads is reported at each step of points above the threshold.
constexpr int64_t kInterstitialPoints = 2;
constexpr int64_t kRewardedPoints = 3;
constexpr int LowPoint4LogVipAds = 15;
constexpr int StepPoint4LogVipAds = 5;

int CountUp(const char* key) {
  const int count = SaturatingAdd(Prefs().GetInt(key), 1);
  Prefs().SetInt(key, count);
  return count;
}

void checkLogVipAds() {
  // Five interstitials and three rewarded ads make 10 + 9 = 19 points, which round down to step
  // 15, so SR_015 goes out unless it already has; exactly 15 points report nothing yet.
  const int points = SaturatingCast<int>(kInterstitialPoints * Prefs().GetInt(ShowLedger::kInterstitialsEverKey) +
                                         kRewardedPoints * Prefs().GetInt(kRewardedKey));
  const int step = points - points % StepPoint4LogVipAds;
  if (points <= LowPoint4LogVipAds || step == Prefs().GetInt(kLoggedPointsKey)) return;
  Prefs().SetInt(kLoggedPointsKey, step);
  AdReports::Event(Format("SR_{:03}", step));
}

}  // namespace

// With nothing stored the cap is used; a stored remainder wins over it, so a changed cap takes
// hold at the next Reset.
void DayAllowance::Load(int cap) { left_ = Prefs().GetInt(key_, cap); }

void DayAllowance::Reset(int cap) { Prefs().SetInt(key_, left_ = cap); }

void DayAllowance::Spend() {
  if (!IsSpent()) Prefs().SetInt(key_, --left_);
}

int64_t ShowLedger::Now() { return AdsProcessCB::Queue()->NowMs(); }

// Saturates, because kNever is the lowest int64 and a plain subtraction from Now() would overflow.
int64_t ShowLedger::Since(int64_t stamp) { return SaturatingSubtract(Now(), stamp); }

void ShowLedger::OpenSession() {
  setIsAdsShowing(false);
  timeOpenSession_ = Now();
  // A missing value becomes negative and is handled below like an opening that lies in the future:
  // the first opening is now.
  timeOpenGame_ = int64_t{Prefs().GetInt(kFirstOpenSecondKey, -1)} * kMsPerSecond;
  const int64_t now = GameHelper::CurrentTimeMilisReal();
  if (timeOpenGame_ < 0 || timeOpenGame_ >= now) RestartFirstOpen(now);
  countFullShowOfDay.Load(helper_.currConfig.fullTotalOfday);
  countGiftShowOfDay.Load(helper_.currConfig.giftTotalOfday);
}

void ShowLedger::checkTotalShowGiftFull() {
  const SDKManager* sdk = SDKManager::Instance();
  if (sdk && sdk->flagNewDay()) return RestoreDayAllowances();
  countFullShowOfDay.Load(helper_.currConfig.fullTotalOfday);
  countGiftShowOfDay.Load(helper_.currConfig.giftTotalOfday);
}

void ShowLedger::RestoreDayAllowances() {
  countFullShowOfDay.Reset(helper_.currConfig.fullTotalOfday);
  countGiftShowOfDay.Reset(helper_.currConfig.giftTotalOfday);
}

void ShowLedger::RestartFirstOpen(int64_t nowMs) {
  timeOpenGame_ = nowMs;
  // Stored in seconds, as a wall-clock time in milliseconds would not fit an int.
  Prefs().SetInt(kFirstOpenSecondKey, SaturatingCast<int>(timeOpenGame_ / kMsPerSecond));
}

int64_t ShowLedger::SinceFirstOpen() {
  return SinceStamp(GameHelper::CurrentTimeMilisReal(), timeOpenGame_, [this](int64_t now) { RestartFirstOpen(now); });
}

void ShowLedger::setIsAdsShowing(bool shown) {
  // Held at 0, so a caller may lower the count before a show without knowing whether an ad was
  // open.
  count4AdShowing_ = std::max(count4AdShowing_ + (shown ? 1 : -1), 0);
  if (const GameHelper* device = GameHelper::Instance()) device->setFlagAdShowing();
}

bool ShowLedger::PassShowLock() {
  if (count4AdShowing_ == 0) return true;
  if (Since(tShowAdsCheckContinue) < kShowLockMs) return false;
  // Takes one ad off the count and no more, which is enough to let this request through.
  setIsAdsShowing(false);
  return true;
}

void ShowLedger::BeginShow(bool isShowLoad) {
  setIsAdsShowing(true);
  showTransFullGift();
  if (SDKManager* sdk = SDKManager::Instance(); sdk && isShowLoad) sdk->showWait4ShowFull();
}

void ShowLedger::HideBackdrop() {
  if (helper_.bgFullGift) helper_.bgFullGift->SetActive(false);
}

void ShowLedger::showTransFullGift() {
  HideBackdrop();
  const Handle<GameObject> backdrop = helper_.bgFullGift;
  if (!backdrop || backdrop->ChildCount() == 0) return;
  GameObject& indicator = backdrop->Child(0);
  indicator.SetActive(false);
  const auto showIndicator = [backdrop, &indicator] {
    // Looked at again after the delay, since HideBackdrop may have run in the meantime.
    if (backdrop->ActiveInHierarchy()) indicator.SetActive(true);
  };
  AdsProcessCB::Enqueue(indicator.Guarded(showIndicator), kBackdropIndicatorSeconds);
}

void ShowLedger::logCountTotal() {
  const int count = CountUp(kAllShowsKey);
  const std::string event = Format("show_ads_total_{:03}", count);
  AdReports::Event(event);
  if (count == 3 || count == 5 || count == 15 || count % 10 == 0) AdReports::OnMilestone->Emit(event);
}

void ShowLedger::CountShow(AdKind kind, const std::string& placement) {
  // CountUp stores the new total first, so listeners get it and checkLogVipAds below reads it.
  AdReports::OnShow->Emit(kind, placement,
                          CountUp(kind == AdKind::Rewarded ? kRewardedKey : ShowLedger::kInterstitialsEverKey));
  checkLogVipAds();
}

int ShowLedger::InterstitialsEver() { return Prefs().GetInt(ShowLedger::kInterstitialsEverKey); }

}  // namespace plumfall
