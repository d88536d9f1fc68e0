#include "kit/ads/manager/remove_ads.h"

#include "base/saturating.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kMaskKey[] = "key_mem_rm_ads";
constexpr char kTimedHoursKey[] = "key_mem_rm_time_ads";
constexpr char kTimedStartSecondKey[] = "key_mem_rm_timebuy_ads";
constexpr char kIntervalMinutesKey[] = "ads_remove_inval";
constexpr char kIntervalStartMinuteKey[] = "ads_remove_inval_tbegin";
constexpr char kWindowStartMinuteKey[] = "time_start_noads_fi";

// A smaller start is no real time of purchase.
constexpr int64_t kEarliestPurchaseSecond = 10000;
constexpr int64_t kExpiryCheckMs = 5000;
constexpr int kWindowMinutes = 240;
constexpr int kOnlineTimeTries = 4;
constexpr float kOnlineTimeRetrySeconds = 60;

int MinuteOf(int64_t unixMs) { return SaturatingCast<int>(unixMs / 60000); }
int64_t NowSecond() { return GameHelper::CurrentTimeMilisReal() / 1000; }
int64_t NowMinute() { return MinuteOf(GameHelper::CurrentTimeMilisReal()); }

void StoreMask(int mask) {
  const bool isChange = mask != RemoveAds::Mask();
  Prefs().SetInt(kMaskKey, mask);
  Prefs().Flush();
  if (isChange) RemoveAds::OnMaskChanged->Emit();
}

}  // namespace

int RemoveAds::Mask() { return Prefs().GetInt(kMaskKey); }

void RemoveAds::Add(int flag, int hours, int64_t boughtAtSecond) {
  if (hours > 0) {
    const int64_t start = boughtAtSecond < kEarliestPurchaseSecond ? NowSecond() : boughtAtSecond;
    Prefs().SetInt(kTimedHoursKey, hours);
    Prefs().SetInt(kTimedStartSecondKey, SaturatingCast<int>(start));
  }
  StoreMask(Mask() | (hours > 0 ? ad_removal::kTimed : flag));
  GameHelper::setRemoveAds4OpenAds(1);
}

void RemoveAds::Clear(int bit) { StoreMask(Mask() & ~bit); }

void RemoveAds::EndTimedRemoval() {
  Prefs().SetInt(kTimedStartSecondKey, 0);
  Prefs().SetInt(kTimedHoursKey, 0);
  Clear(ad_removal::kTimed);
  if (Mask() == 0) GameHelper::setRemoveAds4OpenAds(0);
}

int64_t RemoveAds::TimedRemovalStartMs() {
  return Mask() == 0 ? 0 : int64_t{Prefs().GetInt(kTimedStartSecondKey)} * 1000;
}

// The spacing between looks follows the steady clock, which runs on while the game's time scale is 0 (a pause, a
// full-screen ad) and while no frame runs, and the first look of a run comes at once; so a removal that ran out while
// the game was paused, minimised or closed ends as the game next looks, and one that runs out during play ends within
// the spacing. Whether it has run out is on the wall clock, on which its purchase is stamped.
void RemoveAds::Update() {
  if (!(Mask() & ad_removal::kTimed) || ShowLedger::Since(tExpiryCheck_) < kExpiryCheckMs) return;
  tExpiryCheck_ = ShowLedger::Now();
  const int64_t start = Prefs().GetInt(kTimedStartSecondKey);
  const int64_t seconds = int64_t{Prefs().GetInt(kTimedHoursKey)} * 3600;
  if (start < 1 || seconds < 1) return;
  if (NowSecond() - start >= seconds) EndTimedRemoval();
}

void RemoveAds::FetchOnlineTime(std::function<void(bool, int)> done) {
  if (!*AdReports::askOnlineTime) return done(false, 0);
  (*AdReports::askOnlineTime)(helper_.Guarded([done = std::move(done)](bool isFetched, int64_t onlineMs) {
    if (SDKManager* sdk = SDKManager::Instance(); sdk && isFetched) {
      sdk->SetTimeOnline(MinuteOf(onlineMs));
      sdk->SetTimeWhenGetOnline(MinuteOf(GameHelper::CurrentTimeMilisReal()));
    }
    done(isFetched, MinuteOf(onlineMs));
  }));
}

void RemoveAds::StartInterval(int hours, std::function<void(bool)> result) {
  FetchOnlineTime([hours, result = std::move(result)](bool isFetched, int onlineMinute) {
    if (result) result(isFetched);
    if (!isFetched) return;
    Prefs().SetInt(kIntervalMinutesKey, SaturatingMultiply(hours, 60));
    Prefs().SetInt(kIntervalStartMinuteKey, onlineMinute);
  });
}

void RemoveAds::checkRemoveAdsInterval() {
  if (Prefs().GetInt(kIntervalMinutesKey) <= 0) return;
  ++countTryCheckRemoveInterval_;
  FetchOnlineTime([this](bool isFetched, int) {
    if (isFetched || countTryCheckRemoveInterval_ >= kOnlineTimeTries) return;
    helper_.CallAfter(kOnlineTimeRetrySeconds, TimeMode::Scaled, [this] { checkRemoveAdsInterval(); });
  });
}

bool RemoveAds::IsIntervalRunning() const {
  const SDKManager* sdk = SDKManager::Instance();
  const int64_t minutes = Prefs().GetInt(kIntervalMinutesKey);
  if (minutes < 1 || !sdk || sdk->timeOnline() < 1 || helper_.cfStatusRemoveAdsInterval != 1) return false;
  const int64_t sinceFetch = NowMinute() - sdk->timeWhenGetOnline();
  return sinceFetch > 0 && sdk->timeOnline() + sinceFetch < Prefs().GetInt(kIntervalStartMinuteKey) + minutes;
}

void RemoveAds::OpenWindow() { Prefs().SetInt(kWindowStartMinuteKey, MinuteOf(GameHelper::CurrentTimeMilisReal())); }

bool RemoveAds::IsWindowOpen() { return NowMinute() - Prefs().GetInt(kWindowStartMinuteKey) <= kWindowMinutes; }

bool RemoveAds::Blocks(AdKind kind) const { return Mask() > 0 || IsWindowOpen() || helper_.isDisableAds(kind); }

}  // namespace plumfall
