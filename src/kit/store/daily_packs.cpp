/*
 * Pays out consumable packs day by day by comparing day numbers. Begin stamps a pack with its
 * purchase day and gives the first reward; after that checkTime4FakeSub makes sure a server time
 * is held, and checkFakeSub passes each running pack to CheckPack, which ends it, skips it or
 * rewards it. The counters in PkgObject carry the state, and they are saved before a reward is
 * announced.
 */
#include "kit/store/daily_packs.h"

#include "base/calendar.h"
#include "base/log.h"
#include "base/saturating.h"
#include "kit/device/game_helper.h"
#include "kit/net/api_manager.h"
#include "kit/startup/sdk_manager.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

constexpr int kOnlineTimeTries = 4;
constexpr float kRetrySeconds = 60;

// The stored form of a day. Every year counts 365 days, so a leap year's last day is also the next year's first.
int StoredDay(int64_t unixMs) {
  const DateTime date = DateTime::FromUnixMs(unixMs);
  // 31 December 2024 gives 2024 * 365 + 366 = 739126, and 1 January 2025 gives 2025 * 365 + 1 =
  // 739126, so a pack gets one reward for the two dates.
  return date.year * 365 + date.DayOfYear();
}

bool IsRunning(const PkgObject& entry) { return entry.IsDailyPack() && entry.dayPurchased > 0; }

void CheckPack(PkgObject& entry, int today) {
  const int elapsed = today - entry.dayPurchased;
  // With periodSub 7 and a purchase on day 100, days 101 to 106 can each pay once and day 107 ends
  // the pack.
  if (elapsed >= entry.periodSub) {
    LogInfo("dodev: IAP checkFakeSub pack:{} daybuy={} out of date", entry.id, entry.dayPurchased);
    entry.dayPurchased = 0;
    entry.SaveDailyCounters();
  } else if (entry.dayRcvFakeSub >= today) {
    LogInfo("dodev: IAP checkFakeSub pack:{} daybuy={} dayrcv={} has rcv", entry.id, entry.dayPurchased,
            entry.dayRcvFakeSub);
  } else {
    LogInfo("dodev: IAP checkFakeSub pack:{} daybuy={} rcv day={}", entry.id, entry.dayPurchased, today);
    entry.dayRcvFakeSub = today;
    ++entry.countRcvDaily;
    entry.SaveDailyCounters();
    // Passes the day within the pack, not countRcvDaily: a player who misses days 2 and 3 gets 4
    // next, and the missed days are not made up.
    InappHelper::handleFakeSub(entry.id, elapsed + 1);
  }
}

}  // namespace

void DailyPacks::Begin(PkgObject& entry, int64_t purchaseTimeMs) {
  entry.countRcvDaily = 1;
  // The purchase day also counts as rewarded, so a check later that day pays nothing more.
  entry.dayPurchased = entry.dayRcvFakeSub = StoredDay(purchaseTimeMs);
  entry.SaveDailyCounters();
  LogInfo("dodev: IAP getRewardInapp day buy={} daycount={}", entry.dayPurchased, entry.countRcvDaily);
  InappHelper::handleFakeSub(entry.id, 1);
}

void DailyPacks::checkTime4FakeSub() {
  LogInfo("dodev: IAP checkTime4FakeSub");
  ++countTryCheckFakeSub;
  const SDKManager* sdk = SDKManager::Instance();
  const auto& products = store_.listCurr.listWithId;
  if (!sdk || std::ranges::none_of(products, [](const auto& product) { return IsRunning(*product.second); })) return;
  if (sdk->timeOnline() >= 1) return checkFakeSub();

  ApiManager* api = ApiManager::Instance();
  if (!api) return OnOnlineTime(false, 0);
  api->getTimeOnline(store_.Guarded([this](bool isFetched, int64_t onlineMs) { OnOnlineTime(isFetched, onlineMs); }));
}

void DailyPacks::OnOnlineTime(bool isFetched, int64_t onlineMs) {
  if (isFetched) {
    SDKManager::Instance()->SetTimeOnline(SaturatingCast<int>(onlineMs / kMsPerMinute));
    SDKManager::Instance()->SetTimeWhenGetOnline(
        SaturatingCast<int>(GameHelper::CurrentTimeMilisReal() / kMsPerMinute));
    // The count includes the first attempt: failures at 1, 2 and 3 schedule another, and the
    // fourth is the last.
    checkFakeSub();
  } else if (countTryCheckFakeSub < kOnlineTimeTries) {
    store_.CallAfter(kRetrySeconds, TimeMode::Scaled, [this] { checkTime4FakeSub(); });
  }
}

void DailyPacks::checkFakeSub() const {
  const SDKManager* sdk = SDKManager::Instance();
  if (!sdk) return;
  const int today = StoredDay(sdk->timeOnline() * kMsPerMinute);
  LogInfo("dodev: IAP checkFakeSub curr day={}:{}", today, sdk->timeOnline());
  for (const auto& [id, entry] : store_.listCurr.listWithId) {
    if (IsRunning(*entry)) CheckPack(*entry, today);
  }
}

}  // namespace plumfall
