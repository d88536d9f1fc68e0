/*
 * Tracks each subscription as a small record in the preferences and works out which daily rewards
 * are due. checkStartSub must run first, to fill listSubs from storage; then the store's reports
 * enter through ReceiveSubscriptionProduct and fresh purchases through onBuySubSuccess. Both
 * update the dates and the count, save, and let the first and daily passes announce rewards
 * through InappHelper. Ad removal is judged separately, from the stored records and not from the
 * list.
 */
#include "kit/store/handle_sub.h"

#include "base/json.h"
#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "core/storage/player_prefs_base.h"
#include "core/util/sdk_util.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/store/inapp_helper.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr int64_t kSecondsPerDay = kMsPerDay / kMsPerSecond;
constexpr size_t kShortestDates = 5;

int64_t NowSecond() { return GameHelper::CurrentTimeMilisReal() / kMsPerSecond; }

bool RemovesAds(const PkgObject& entry) { return (entry.rcv.removeads & ad_removal::kSubscription) != 0; }

void TakeDates(SubResultOb& sub, const SubscriptionInfo& info) {
  sub.purchaseDate = info.purchaseTimeMs / kMsPerSecond;
  sub.purchaseExpire = info.expireTimeMs / kMsPerSecond;
}

}  // namespace

// All three times start as now, so a record with nothing stored is already expired. Code that
// wants a first reward to fall due sets dayDailyRcv to 0 afterwards.
SubResultOb::SubResultOb(std::string id, const PkgObject& entry) : skuId(std::move(id)), objInapp(&entry) {
  dayDailyRcv = purchaseDate = purchaseExpire = NowSecond();
}

bool SubResultOb::loadData() {
  const std::string text = PlayerPrefsBase::getString(skuId + "_date");
  const std::vector<std::string> parts = Split(text, ',');
  // All three parts are tested before one is used, so the dereferences further down hold, and a
  // partly readable text is dropped whole.
  if (parts.size() != 3 || !std::ranges::all_of(parts, [](const auto& part) { return ParseLong(part).has_value(); })) {
    *this = SubResultOb(skuId, *objInapp);
    LogInfo("dodev: inapp HandleSub loadData {} {} purchaseDate={} purchaseExpire={} dayDailyRcv={}",
            text.size() < kShortestDates ? 2 : 1, skuId, purchaseDate, purchaseExpire, dayDailyRcv);
    return false;
  }
  statusSub = static_cast<SubStatus>(PlayerPrefsBase::getInt(skuId + "_status"));
  countRcv = PlayerPrefsBase::getInt(skuId + "_countRcv");
  purchaseDate = *ParseLong(parts[0]);
  purchaseExpire = *ParseLong(parts[1]);
  dayDailyRcv = *ParseLong(parts[2]);
  // This may set the status to None and store it, yet the result is still true, so callers have to
  // look at statusSub too.
  checkExpire();
  return true;
}

void SubResultOb::saveData() const {
  const std::string dates = Format("{},{},{}", purchaseDate, purchaseExpire, dayDailyRcv);
  const int status = static_cast<int>(statusSub);
  PlayerPrefsBase::setString(skuId + "_date", dates);
  PlayerPrefsBase::setInt(skuId + "_countRcv", countRcv);
  PlayerPrefsBase::setInt(skuId + "_status", status);
  LogInfo("dodev: inapp HandleSub saveData {} s={}, c={}, d={}", skuId, status, countRcv, dates);
}

void SubResultOb::checkExpire() {
  // The expiry second itself counts as over. countRcv is left alone, which keeps an end by the
  // clock distinct from one the store reported.
  if (NowSecond() < purchaseExpire) return;
  statusSub = SubStatus::None;
  saveData();
}

void HandleSub::OnCreate() {
  if (!Instance()) *instance_ = this;
}

void HandleSub::checkStartSub(const InappCountryOb& catalogue) {
  LogInfo("dodev: inapp HandleSub CheckHasSubscription");
  listSubs.clear();
  for (const auto& [id, entry] : catalogue.listWithId) {
    if (!entry->IsSubscription()) continue;
    SubResultOb sub(id, *entry);
    // Expired and fully rewarded subscriptions stay in storage only; if the store still reports
    // one as active, it returns through Adopt.
    if (sub.loadData() && sub.statusSub > SubStatus::None) listSubs.Add(id, sub);
  }
}

void HandleSub::ReceiveSubscriptionProduct(const SubscriptionInfo& info, const PkgObject& entry) {
  if (info.isExpired.value_or(false)) {
    SubResultOb ended(entry.id, entry);
    if (!ended.loadData()) ended.dayDailyRcv = 0;
    TakeDates(ended, info);
    ended.statusSub = SubStatus::None;
    // IsPaidFor takes this count, together with the status None, as the end of the paid time even
    // if the saved expiry still lies ahead.
    ended.countRcv = SubResultOb::kExpiredCount;
    ended.saveData();
    listSubs.Remove(entry.id);
    return;
  }
  if (RemovesAds(entry)) AdsHelper::setRemoveAds(ad_removal::kSubscription);

  SubResultOb* sub = listSubs.Find(entry.id);
  if (!sub) return Adopt(info, entry);
  TakeDates(*sub, info);
  // A renewal moves the expiry, so more than one period lies between it and the last reward. With
  // a period of 30 and the last reward on day 5, an expiry on day 30 gives 25, and one on day 60
  // gives 55, a renewal.
  const bool isRenewed = SdkUtil::SubDay(sub->purchaseExpire, sub->dayDailyRcv) > entry.periodSub;
  LogInfo("dodev: inapp HandleSub {}{}", entry.id, isRenewed ? " renew" : " normal daily");
  if (isRenewed) {
    sub->countRcv = 0;
    // Running, not Bought, leaves the next reward to the daily pass, which pays nothing if today's
    // was already given.
    sub->statusSub = SubStatus::Running;
  }
  sub->saveData();
  handleDailySub();
}

// A subscription that the store knows and the list does not: bought elsewhere, renewed, or through with its rewards.
void HandleSub::Adopt(const SubscriptionInfo& info, const PkgObject& entry) {
  SubResultOb sub(entry.id, entry);
  if (!sub.loadData()) sub.dayDailyRcv = 0;
  TakeDates(sub, info);
  const int daysPast = SdkUtil::SubDay(NowSecond(), sub.purchaseDate);
  // Days without a reward count as used. Three days after the purchase with no stored record, the
  // count becomes 3 and the daily pass pays day 4; if today was already rewarded, it becomes 4 and
  // nothing is due.
  sub.countRcv = isRcvSubOfDay(sub.dayDailyRcv) ? daysPast : daysPast + 1;
  sub.statusSub = sub.countRcv == 0 ? SubStatus::Bought : SubStatus::Running;
  sub.saveData();
  listSubs.Add(entry.id, sub);
  checkHandSub();
}

void HandleSub::onBuySubSuccess(const PkgObject& entry) {
  if (hasSub(entry.id)) {
    LogInfo("dodev: inapp HandleSub onBuySubSuccess 1:{}", entry.id);
    // A purchase delivered or restored again must not restart the days of a running subscription.
    if (!isExpired(entry.id)) return;
  }
  LogInfo("dodev: inapp HandleSub onBuySubSuccess 2:{}", entry.id);
  SubResultOb sub(entry.id, entry);
  sub.dayDailyRcv = 0;
  sub.statusSub = SubStatus::Bought;
  // An estimate from the catalogue until the store reports its own dates: 30 days add 30 * 86400 =
  // 2592000 seconds.
  sub.purchaseExpire = sub.purchaseDate + entry.periodSub * kSecondsPerDay;
  sub.saveData();
  listSubs.Remove(entry.id);
  listSubs.Add(entry.id, sub);
  checkHandSub();
}

void HandleSub::checkHandSub() {
  // The first pass sets dayDailyRcv to now, so the daily pass right after it does not pay the same
  // subscription twice.
  handleFirstSub();
  handleDailySub();
}

void HandleSub::handleFirstSub() {
  for (auto& [id, sub] : listSubs) {
    if (sub.statusSub != SubStatus::Bought) continue;
    sub.statusSub = SubStatus::Running;
    if (sub.countRcv == 0) {
      sub.countRcv = 1;
      sub.dayDailyRcv = NowSecond();
      InappHelper::handleSub(id, 1);
    }
    sub.saveData();
  }
}

void HandleSub::handleDailySub() {
  for (auto& [id, sub] : listSubs) {
    const int days = sub.objInapp->periodSub;
    const bool hasDaysLeft = sub.statusSub > SubStatus::None && sub.countRcv >= 0 && sub.countRcv < days;
    if (!hasDaysLeft || !isRcvSubOfDay(sub.dayDailyRcv)) continue;
    sub.dayDailyRcv = NowSecond();
    // With a period of 7, the reward that takes the count from 6 to 7 is the last.
    if (++sub.countRcv == days) sub.statusSub = SubStatus::None;
    sub.saveData();
    InappHelper::handleSub(id, SdkUtil::SubDay(sub.dayDailyRcv, sub.purchaseDate) + 1);
  }
}

void HandleSub::checkHasSubContainRemoveAds(const InappCountryOb& catalogue) {
  for (const auto& [id, entry] : catalogue.listWithId) {
    // Reads storage because the list drops subscriptions whose rewards have run out while their
    // paid time goes on.
    if (entry->IsSubscription() && RemovesAds(*entry) && IsPaidFor(*entry)) return;
  }
  AdsHelper::resetAdsSub();
}

bool HandleSub::isExpired(std::string_view skuid) const {
  const SubResultOb* sub = listSubs.Find(skuid);
  return !sub || sub->statusSub == SubStatus::None || NowSecond() >= sub->purchaseExpire;
}

bool HandleSub::IsPaidFor(const PkgObject& entry) {
  SubResultOb stored(entry.id, entry);
  if (!stored.loadData()) return false;
  const bool endedByStore = stored.statusSub == SubStatus::None && stored.countRcv == SubResultOb::kExpiredCount;
  return !endedByStore && NowSecond() < stored.purchaseExpire;
}

bool HandleSub::isRcvSubOfDay(int64_t seconds) {
  // Compares calendar dates, not 24-hour spans: a reward at 23:50 allows the next at 00:10. Zero
  // falls in 1970 and so is always due.
  return Clock().ToLocal(SaturatingMultiply(seconds, kMsPerSecond)).Date() < Clock().LocalNow().Date();
}

bool HandleSub::IsReadableReceipt(std::string_view receipt) {
  const Json wrapper = Json::Parse(receipt).value_or(Json());
  if (!wrapper.Has("Store") || !wrapper.Has("Payload")) {
    LogInfo("dodev: IAP The product receipt does not contain enough information ");
    return false;
  }
  const std::optional<std::string> store = wrapper["Store"].AsString();
  const std::optional<std::string> payload = wrapper["Payload"].AsString();
  if (!store || !payload) return false;
  // Only a Google Play payload is opened, since it is itself JSON and must hold a "json" field;
  // the other stores are accepted by name.
  if (store != "GooglePlay") return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";
  if (Json::Parse(*payload).value_or(Json()).Has("json")) return true;
  LogInfo("dodev: IAP The product receipt does not contain enough information, the 'json' field is missing");
  return false;
}

}  // namespace plumfall
