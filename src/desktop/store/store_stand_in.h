#pragma once
// The desktop's in-app store. It lists every product, asks before it sells, charges nothing, and keeps its account of
// the player in the data folder.

#include <set>

#include "base/handle.h"
#include "base/signal.h"
#include "platform/purchase_service.h"

namespace plumfall {

class Archive;
class Canvas;
class GameObject;

// What a real store would be told of a product in its developer console.
struct StoreListing {
  std::string title;
  // In dollars: "$1.99".
  std::string price;
  // The length of a subscription.
  int periodDays = 0;
};

class StoreStandIn final : public PurchaseService {
 public:
  static constexpr const char* kAccountFile = "store/account.json";
  using Lister = std::function<StoreListing(const std::string& productId)>;
  // Gives the text of a key, in which "{0}" and "{1}" are still to be filled.
  using Translator = std::function<std::string(std::string_view key)>;

  StoreStandIn(Lister listing, Translator translate);
  // The installed one.
  [[nodiscard]] static StoreStandIn& Get();

  void Connect(const std::string& environment, std::function<void(bool)> done) override;
  void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) override;
  [[nodiscard]] std::vector<StoreProduct> Products() const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;
  [[nodiscard]] std::optional<SubscriptionInfo> ReadSubscription(const StoreProduct& product,
                                                                 const std::string* introductoryPrice) const override;
  [[nodiscard]] std::string PlatformName() const override { return "Desktop"; }

  // A subscription renews by itself until this is called, and then runs to the end of its period.
  void CancelSubscription(const std::string& productId);
  // Purchases ever paid for, and those of them that the game has not completed.
  [[nodiscard]] int PaidCount() const { return account_.paidCount; }
  [[nodiscard]] int PendingCount() const;

  // For tests.
  bool failsToStart = false;
  bool losesConfirmations = false;
  // Runs as the game completes a pending purchase, before the store takes note of it: what the disk holds then is
  // what a phone that died at that moment would keep.
  Action onConfirm;
  std::set<std::string> unavailable;
  // From the player's choice to the answer.
  float answerSeconds = 0.3f;

 private:
  // A consumable's order is forgotten once it is completed.
  struct Order {
    void Fields(Archive& a);

    std::string productId;
    std::string transactionId;
    int64_t timeMs = 0;
    bool isPending = true;
    // When a subscription's renewal was stopped; 0 while it renews.
    int64_t cancelTimeMs = 0;
  };

  struct Account {
    void Fields(Archive& a);

    int paidCount = 0;
    std::vector<Order> orders;
  };

  void After(float seconds, Action action);
  void Pay(const std::string& productId);
  void Refuse(const std::string& productId, const std::string& reason);
  void Deliver(const Order& order) const;
  bool Save() const;
  [[nodiscard]] const Order* LatestOrder(const std::string& productId) const;
  [[nodiscard]] bool IsOwned(const StoreProduct& product) const;
  [[nodiscard]] StoreProduct Describe(const std::string& productId, const Order* order) const;

  Lister listing_;
  Translator translate_;
  Account account_;
  std::vector<ProductDefinition> products_;
  StoreListener listener_;
  Handle<Canvas> canvas_;
};

}  // namespace plumfall
