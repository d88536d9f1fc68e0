#pragma once
// The store front: the one way to sell a product of the catalogue. `skuid` is a catalogue id throughout.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/app_static.h"
#include "base/signal.h"
#include "engine/scene/component.h"
#include "kit/store/catalogue.h"
#include "kit/store/daily_packs.h"

namespace plumfall {

class HandleSub;

struct PurchaseCallback {
  static constexpr int kFailed = 0;
  static constexpr int kSucceeded = 1;

  int status = kFailed;
  // The store's id of the product, not the catalogue's.
  std::string skuid;
};

// It applies a product's ad removal itself. All other goods are the caller's to grant, inside its callback and into
// the preferences: they are flushed together with the purchase's transaction id before the store is told, so a
// purchase that is delivered again is recognised and not granted twice.
class InappHelper : public Component {
 public:
  using Callback = std::function<void(const PurchaseCallback&)>;

  // The first one created, or null.
  [[nodiscard]] static InappHelper* Instance() { return instance_->Get(); }

  // The catalogue id and the day's number, from 1, when a subscription or a daily-reward pack has a reward due.
  static inline AppStatic<Signal<const std::string&, int>> SubCallback;
  static inline AppStatic<Signal<const std::string&, int>> FakeSubDailyCallback;
  static void handleSub(const std::string& skuid, int day) { SubCallback->Emit(skuid, day); }
  static void handleFakeSub(const std::string& skuid, int day) { FakeSubDailyCallback->Emit(skuid, day); }

  // True when the store has taken over; `cb` is then called once. After false it is never called.
  bool BuyPackage(const std::string& skuid, const std::string& where, Callback cb);
  bool BuySubscription(const std::string& skuid, const std::string& where, Callback cb);
  // Names who grants the purchases that no callback waits for, such as one paid just before the game last stopped.
  // While there is nobody, they stay pending in the store.
  void ReceiveUnclaimedPurchases(const Tracked& owner, std::function<void(const std::string& skuid)> grant);
  void RestorePurchases();

  [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
  // 1 once the player has bought anything.
  [[nodiscard]] static int isPurchase();

  // An unknown id gives an empty text, 0, false or null.
  [[nodiscard]] std::string getPrice(std::string_view skuid) const;
  [[nodiscard]] double getPriceDecimal(std::string_view skuid) const;
  // Whether the product removes the rewarded ads too, and whether it removes any.
  [[nodiscard]] bool getRemoveAllAds(std::string_view skuid) const;
  [[nodiscard]] bool getRemoveAdsFull(std::string_view skuid) const;
  [[nodiscard]] int getPointVip(std::string_view skuid) const { return FieldOf(skuid, &PkgObject::vip); }
  [[nodiscard]] int getDayReward(std::string_view skuid) const { return FieldOf(skuid, &PkgObject::periodSub); }
  [[nodiscard]] int GetPurchaseDate(std::string_view skuid) const { return FieldOf(skuid, &PkgObject::dayPurchased); }
  [[nodiscard]] InappRcvObject* getReceiver(std::string_view skuid) const;
  [[nodiscard]] int getMoneyRcv(std::string_view skuid, std::string_view key) const;
  [[nodiscard]] int getItemRcv(std::string_view skuid, std::string_view key) const;
  [[nodiscard]] const InappRcvItemsObject* getEquipmentRcv(std::string_view skuid, std::string_view key) const;
  // True for anything but a running subscription.
  [[nodiscard]] bool isExpireSub(std::string_view skuid) const;

  // Write the catalogue's price texts to a file, and read them back.
  void savePrice() const;
  void getMemPrice();

  // The last part of a dotted store id.
  [[nodiscard]] static std::string parIdItem(std::string_view pkg);
  [[nodiscard]] static std::string getDateFromReceipt(std::string_view /*receipt*/) { return {}; }
  static void onclickPolicy();
  static void onclickTermsofuse() { onclickPolicy(); }

  Handle<HandleSub> _handleSub;
  // The catalogue of the player's country, and those of all countries.
  InappCountryOb listCurr;
  Catalogues listAll;
  std::string buyWhere;
  std::string CurrencyCode;
  DailyPacks dailyPacks{*this};

 private:
  // A purchase that BuyPackage has started and the store has not answered.
  struct Purchase {
    std::string sku;
    int64_t startSecond = 0;
    Callback callback;
  };

  void OnCreate() override;
  void OnStart() override;
  void InitializePurchasing();
  void OnInitialized();
  // True for a subscription that the player holds or has held.
  bool TakeProduct(const StoreProduct& product, const std::string* introductoryPrice);
  void ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
  // Ends the wait, if it is for this product.
  std::optional<Purchase> TakePurchase(const StoreProduct& product);
  void handlePurchaseSuc(const StoreProduct& product, const Callback& callback);
  void getRewardInapp(const StoreProduct& product);

  [[nodiscard]] std::optional<StoreProduct> ProductInStore(std::string_view sku) const;
  [[nodiscard]] int FieldOf(std::string_view skuid, int PkgObject::*field) const;

  static inline AppStatic<Handle<InappHelper>> instance_;
  bool isInitialized_ = false;
  std::optional<Purchase> purchase_;
  std::vector<StoreProduct> unclaimed_;
  TrackedId unclaimedOwner_;
  std::function<void(const std::string&)> grantUnclaimed_;
};

// The store front and its subscription keeper, kept across scenes. After the SDK manager.
InappHelper& AddStoreFront(GameObject& sceneRoot);

}  // namespace plumfall
