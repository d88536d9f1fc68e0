/*
 * Plays an in-app store against an account kept as JSON in the data folder. Connect must come
 * first, because delayed answers run on the canvas it makes, and Initialize then supplies the
 * listener that hears them. InitiatePurchase opens a dialog whose choices lead to Pay or Refuse.
 * Pay saves a pending order before Deliver reports it, and ConfirmPendingPurchase completes it.
 * Orders still pending are delivered again at the next Initialize.
 */
#include "desktop/store/store_stand_in.h"

#include "base/archive.h"
#include "base/log.h"
#include "base/text.h"
#include "desktop/store/store_dialog.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "platform/clock.h"
#include "platform/data_folder.h"

namespace plumfall {
namespace {

// Above the game and the kit's wait overlay.
constexpr int kStoreOrder = 28'000;

// JSON is nested as text at two levels: the order is a string inside the payload, and the payload
// is a string inside the receipt. A reader has to parse three times to reach the order.
std::string Receipt(const StoreProduct& product) {
  Json order;
  order.Set("orderId", product.transactionID).Set("productId", product.id).Set("purchaseTime", product.purchaseTimeMs);
  const std::string payload = Json().Set("json", order.Write()).Write();
  return Json().Set("Store", "GooglePlay").Set("TransactionID", product.transactionID).Set("Payload", payload).Write();
}

}  // namespace

void StoreStandIn::Order::Fields(Archive& a) {
  a.Field("productId", productId);
  a.Field("transactionId", transactionId);
  a.Field("timeMs", timeMs);
  a.Field("isPending", isPending);
  a.Field("cancelTimeMs", cancelTimeMs);
}

void StoreStandIn::Account::Fields(Archive& a) {
  a.Field("paidCount", paidCount);
  a.Field("orders", orders);
}

StoreStandIn::StoreStandIn(Lister listing, Translator translate)
    : listing_(std::move(listing)), translate_(std::move(translate)) {
  const std::optional<std::string> text = Files().Read(kAccountFile);
  const std::optional<Account> stored = FromJson<Account>(text.value_or(""));
  // A missing file starts a new account silently; only a file that exists and does not parse is
  // worth a warning.
  if (text && !stored) LogWarning("The test store's account cannot be read; starting a new one");
  account_ = stored.value_or(Account());
}

// The cast is to a reference, so it throws std::bad_cast when the installed service is of another
// class.
StoreStandIn& StoreStandIn::Get() { return dynamic_cast<StoreStandIn&>(*Current()); }

bool StoreStandIn::Save() const { return Files().Write(kAccountFile, ToJson(account_)); }

void StoreStandIn::After(float seconds, Action action) {
  // Unscaled time, so answers still come while the game is paused.
  canvas_->CallAfter(seconds, TimeMode::Unscaled, std::move(action));
}

void StoreStandIn::Connect(const std::string& /*environment*/, std::function<void(bool)> done) {
  GameObject& object = GameObject::Create("TestStoreCanvas");
  object.KeepAcrossScenes();
  canvas_ = object.Add<Canvas>(kStoreOrder);
  After(0, [done = std::move(done)] { done(true); });
}

void StoreStandIn::Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) {
  listener_ = std::move(listener);
  // The products are copied into the action, which may run after the caller's list is gone.
  After(0, [this, products] {
    if (failsToStart) return listener_.onInitializeFailed("PurchasingUnavailable");
    products_ = products;
    // The product list is in place and the listener knows of the start before any old purchase
    // reaches it.
    listener_.onInitialized();
    // A copy, because completing an order changes the list.
    for (const Order& order : std::vector(account_.orders)) {
      if (order.isPending) Deliver(order);
    }
  });
}

// Searches from the back, where Pay appends, so the newest order wins. The pointer leads into the
// account's list and must not be kept across a change to it. Null means never bought, or a
// consumable already completed.
const StoreStandIn::Order* StoreStandIn::LatestOrder(const std::string& productId) const {
  const auto found = std::ranges::find(account_.orders.rbegin(), account_.orders.rend(), productId, &Order::productId);
  return found == account_.orders.rend() ? nullptr : &*found;
}

StoreProduct StoreStandIn::Describe(const std::string& productId, const Order* order) const {
  StoreProduct product;
  product.id = product.storeSpecificId = productId;
  // An id that was not in Initialize's list keeps the default type and availability.
  if (const auto known = std::ranges::find(products_, productId, &ProductDefinition::id); known != products_.end()) {
    product.type = known->type;
    product.availableToPurchase = !unavailable.contains(productId);
  }
  product.localizedPriceString = listing_(productId).price;
  // "$1.99" gives 1.99, and a price that is no number after the sign gives 0.
  product.localizedPrice = ParseDouble(TrimStart(product.localizedPriceString, "$")).value_or(0);
  product.isoCurrencyCode = "USD";
  if (order) {
    product.transactionID = order->transactionId;
    product.purchaseTimeMs = order->timeMs;
    // Must follow the two lines above, as the receipt is written from the product's own
    // transaction and time.
    product.receipt = Receipt(product);
  }
  return product;
}

std::vector<StoreProduct> StoreStandIn::Products() const {
  std::vector<StoreProduct> products;
  for (const ProductDefinition& product : products_) products.push_back(Describe(product.id, LatestOrder(product.id)));
  return products;
}

std::optional<SubscriptionInfo> StoreStandIn::ReadSubscription(const StoreProduct& product, const std::string*) const {
  const Order* order = LatestOrder(product.id);
  if (!order) return std::nullopt;
  // At least one day, so a listing without a period cannot cause a division by zero below.
  const int64_t period = std::max(1, listing_(product.id).periodDays) * kMsPerDay;
  const int64_t now = Clock().NowMs();
  const int64_t renewedUntil = order->cancelTimeMs > 0 ? std::min(now, order->cancelTimeMs) : now;
  // Whole periods are added up to the last renewal. Bought on day 0 for 7 days and read on day 17,
  // it started on day 14 and ends on day 21. Cancelled on day 10, it started on day 7 and ended on
  // day 14, so it has expired. A clock set back before the purchase counts as the first period.
  const int64_t start = order->timeMs + std::max<int64_t>(0, renewedUntil - order->timeMs) / period * period;
  return SubscriptionInfo{start, start + period, now >= start + period};
}

// Consumables are never owned and can be bought repeatedly. A receipt exists only where there is
// an order, which is why the subscription's answer can be read without a test.
bool StoreStandIn::IsOwned(const StoreProduct& product) const {
  if (product.receipt.empty() || product.type == ProductType::Consumable) return false;
  return product.type == ProductType::NonConsumable || !*ReadSubscription(product, nullptr)->isExpired;
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
  const Order* order = LatestOrder(productId);
  const StoreProduct product = Describe(productId, order);
  if (!product.availableToPurchase) return Refuse(productId, "ProductUnavailable");

  const StoreListing listing = listing_(productId);
  const bool isSubscription = product.type == ProductType::Subscription;
  StoreDialog dialog{translate_("test_store"), listing.title, listing.price, translate_("test_store_note"), {}};
  if (isSubscription) dialog.price = FormatPattern(translate_("price_per_days"), listing.price, listing.periodDays);
  // The inner function copies what it needs, because it runs on a button press, long after this
  // call has returned.
  const auto refusal = [&](const char* reason) { return [this, productId, reason] { Refuse(productId, reason); }; };

  if (IsOwned(product)) {
    dialog.note = translate_("test_store_owned");
    dialog.choices = {{"storeOk", translate_("ok"), refusal("DuplicateTransaction")}};
    // The order cannot be null here, since ownership needs a receipt. A subscription already
    // cancelled is not offered the button again.
    if (isSubscription && order->cancelTimeMs == 0) {
      dialog.choices.push_back({"storeUnsubscribe", translate_("test_store_unsubscribe"), [this, productId] {
                                  CancelSubscription(productId);
                                  // Unsubscribing still has to answer the purchase that opened the
                                  // dialog, so it ends in a refusal like the plain button.
                                  Refuse(productId, "DuplicateTransaction");
                                }});
    }
  } else {
    dialog.choices = {{"storeBuy", translate_("test_store_buy"), [this, productId] { Pay(productId); }},
                      {"storeCancel", translate_("test_store_cancel"), refusal("UserCancelled")},
                      {"storeDecline", translate_("test_store_decline"), refusal("PaymentDeclined")}};
  }
  ShowStoreDialog(canvas_->Object(), dialog);
}

void StoreStandIn::Pay(const std::string& productId) {
  // Kept so that a failed save can take back both the count and the order, leaving memory in step
  // with the disk.
  const Account before = account_;
  const int64_t now = Clock().NowMs();
  // The third purchase at time 1000 becomes "test-1000-3". The count does not fall when orders are
  // completed, so two purchases in one millisecond still differ.
  const Order order{productId, Format("test-{}-{}", now, ++account_.paidCount), now};
  account_.orders.push_back(order);
  // Saved before the answer is sent: a game that closes in between finds the order pending at its
  // next start.
  if (!Save()) {
    account_ = before;
    return Refuse(productId, "Unknown");
  }
  After(answerSeconds, [this, order] { Deliver(order); });
}

// Describes the order given rather than the latest, so two pending orders of one product each
// bring their own transaction.
void StoreStandIn::Deliver(const Order& order) const { listener_.onPurchase(Describe(order.productId, &order)); }

void StoreStandIn::Refuse(const std::string& productId, const std::string& reason) {
  // Passing no order keeps the transaction and receipt empty, even when the player owns the
  // product.
  After(answerSeconds, [this, productId, reason] { listener_.onPurchaseFailed(Describe(productId, nullptr), reason); });
}

void StoreStandIn::ConfirmPendingPurchase(const StoreProduct& product) {
  const auto order = std::ranges::find(account_.orders, product.transactionID, &Order::transactionId);
  // An unknown or already completed transaction is passed over, so confirming twice does no harm.
  if (order == account_.orders.end() || !order->isPending) return;
  // The iterator found above is used again below, so this handler must not add or remove orders.
  if (onConfirm) onConfirm();
  // The order stays pending, and the next Initialize delivers it again.
  if (losesConfirmations) return;
  order->isPending = false;
  // Other orders stay in the list, as they are the proof of ownership that LatestOrder finds.
  if (product.type == ProductType::Consumable) account_.orders.erase(order);
  Save();
}

void StoreStandIn::CancelSubscription(const std::string& productId) {
  for (Order& order : account_.orders) {
    // An earlier cancellation keeps its time, because moving it later would add renewals that
    // never took place.
    if (order.productId == productId && order.cancelTimeMs == 0) order.cancelTimeMs = Clock().NowMs();
  }
  Save();
}

int StoreStandIn::PendingCount() const {
  return static_cast<int>(std::ranges::count(account_.orders, true, &Order::isPending));
}

}  // namespace plumfall
