#pragma once
// The device's in-app store. Every call and every answer is on the main thread, and no answer comes inside a call.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "platform/installed_service.h"

namespace plumfall {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct StoreProduct : ProductDefinition {
  std::string storeSpecificId;
  bool availableToPurchase = false;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;

  // These three describe the latest purchase, and are empty for a product that the player does not hold.
  std::string receipt;
  // Never the same for two purchases, and the same each time one purchase is delivered.
  std::string transactionID;
  int64_t purchaseTimeMs = 0;
};

struct SubscriptionInfo {
  // The start and the end of the latest paid period.
  int64_t purchaseTimeMs = 0;
  int64_t expireTimeMs = 0;
  // Empty when the store cannot tell.
  std::optional<bool> isExpired;
};

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(const std::string& reason)> onInitializeFailed;
  // The player has paid. Until ConfirmPendingPurchase, the purchase is delivered again after each initialisation.
  std::function<void(const StoreProduct&)> onPurchase;
  std::function<void(const StoreProduct&, const std::string& reason)> onPurchaseFailed;
};

class PurchaseService : public InstalledService<PurchaseService> {
 public:
  // Starts the online services that the store rests on. It comes before everything else.
  virtual void Connect(const std::string& environment, std::function<void(bool connected)> done) = 0;
  virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
  // Empty until initialised.
  [[nodiscard]] virtual std::vector<StoreProduct> Products() const = 0;

  // Ends in exactly one of onPurchase and onPurchaseFailed.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // The goods are safely stored.
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
  // Reads a subscription's receipt. The introductory price is its entry of IntroductoryPrices, or null.
  [[nodiscard]] virtual std::optional<SubscriptionInfo> ReadSubscription(
      const StoreProduct& product, const std::string* introductoryPrice) const = 0;

  [[nodiscard]] virtual std::string PlatformName() const = 0;
  // By store-specific id, in the stores that have such prices.
  [[nodiscard]] virtual OrderedMap<std::string, std::string> IntroductoryPrices() const { return {}; }
  // Some stores restore earlier purchases only when asked to.
  [[nodiscard]] virtual bool RestoresOnRequest() const { return false; }
  virtual void RestoreTransactions(const std::function<void(bool restored)>& /*done*/) {}
};

}  // namespace plumfall
