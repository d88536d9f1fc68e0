#pragma once
// Keeps the subscriptions between runs, and announces their daily rewards through InappHelper::SubCallback.

#include <cstdint>
#include <string>

#include "base/app_static.h"
#include "engine/scene/component.h"
#include "kit/store/catalogue.h"

namespace plumfall {

// The numbers are stored.
enum class SubStatus { None = 0, Bought = 1, Running = 2 };

// Its times are Unix seconds.
struct SubResultOb {
  // The countRcv of a subscription that the store has reported expired.
  static constexpr int kExpiredCount = 300;

  SubResultOb(std::string id, const PkgObject& entry);

  // False when nothing readable is stored, which leaves a record without a subscription.
  bool loadData();
  void saveData() const;
  void checkExpire();

  std::string skuId;
  // None also once the last daily reward is given, which is before the paid time ends.
  SubStatus statusSub = SubStatus::None;
  // The days rewarded, and the time of the last reward (0: none yet).
  int countRcv = 0;
  int64_t dayDailyRcv = 0;
  int64_t purchaseDate = 0;
  int64_t purchaseExpire = 0;
  const PkgObject* objInapp;
};

class HandleSub : public Component {
 public:
  [[nodiscard]] static HandleSub* Instance() { return instance_->Get(); }

  // Rebuilds the list from the preferences. The catalogue's entries must outlive it.
  void checkStartSub(const InappCountryOb& catalogue);
  void ReceiveSubscriptionProduct(const SubscriptionInfo& info, const PkgObject& entry);
  void onBuySubSuccess(const PkgObject& entry);
  // Gives the rewards that are due.
  void checkHandSub();
  // Brings the ads back unless a subscription that removes them is still paid for.
  static void checkHasSubContainRemoveAds(const InappCountryOb& catalogue);

  [[nodiscard]] bool hasSub(std::string_view skuid) const { return listSubs.Contains(skuid); }
  [[nodiscard]] bool isExpired(std::string_view skuid) const;
  // Whether the paid time is still running, whatever has become of the rewards.
  [[nodiscard]] static bool IsPaidFor(const PkgObject& entry);
  // Whether that time lies on an earlier local day.
  [[nodiscard]] static bool isRcvSubOfDay(int64_t seconds);
  // Whether the store's subscription reader can read it.
  [[nodiscard]] static bool IsReadableReceipt(std::string_view receipt);

  // By catalogue id.
  OrderedMap<std::string, SubResultOb> listSubs;

 private:
  void OnCreate() override;
  void Adopt(const SubscriptionInfo& info, const PkgObject& entry);
  void handleFirstSub();
  void handleDailySub();

  static inline AppStatic<Handle<HandleSub>> instance_;
};

}  // namespace plumfall
