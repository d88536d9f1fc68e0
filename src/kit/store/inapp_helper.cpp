/*
 * Connects the catalogue, the platform's purchase service and the game's reward callbacks.
 * OnCreate loads the catalogue, OnStart connects, and OnInitialized then restores subscriptions
 * and daily packs and takes in the store's products; until that point purchases are refused.
 * BuyPackage keeps a single waiting purchase in purchase_, and the store's answer comes back
 * through ProcessPurchase or OnPurchaseFailed. A delivery is granted, marked by its transaction,
 * flushed and only then confirmed, so an interrupted one can arrive again.
 */
#include "kit/store/inapp_helper.h"

#include "base/archive.h"
#include "base/calendar.h"
#include "base/log.h"
#include "engine/scene/game_object.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/startup/app_config.h"
#include "kit/startup/sdk_manager.h"
#include "kit/store/handle_sub.h"
#include "kit/store/purchase_reports.h"
#include "platform/data_folder.h"
#include "platform/network.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kHasPurchasedKey[] = "iap_isPurchase";
constexpr char kGrantedKey[] = "iap_granted_transactions";
constexpr char kPriceCacheFile[] = "files/mem_iap_price.txt";
// For this long an unanswered purchase holds up the next one.
constexpr int64_t kPurchasePatienceSeconds = 1200;
// A store delivers again only what it has not seen completed, which is never more than the last few.
constexpr size_t kRememberedTransactions = 64;

std::vector<std::string> GrantedTransactions() {
  // A missing or unreadable list counts as empty.
  return FromJson<std::vector<std::string>>(Prefs().GetString(kGrantedKey)).value_or(std::vector<std::string>());
}

bool WasGranted(const StoreProduct& product) {
  // A product without a transaction id can't be recognised, so each delivery of it is granted.
  return !product.transactionID.empty() && std::ranges::count(GrantedTransactions(), product.transactionID) > 0;
}

void MarkGranted(const StoreProduct& product) {
  std::vector<std::string> granted = GrantedTransactions();
  // New ids go to the back, so the front one is the oldest: with 64 stored, the next purchase
  // pushes out the first.
  if (granted.size() >= kRememberedTransactions) granted.erase(granted.begin());
  granted.push_back(product.transactionID);
  Prefs().SetString(kGrantedKey, ToJson(granted));
}

// Goods that could not be stored stay pending, and come again at the next start.
void Complete(const StoreProduct& product) {
  if (Prefs().Flush()) PurchaseService::Current()->ConfirmPendingPurchase(product);
}

}  // namespace

void InappHelper::OnCreate() {
  // A second instance keeps an empty catalogue, and OnStart turns it away as well.
  if (Instance()) return;
  *instance_ = this;
  listCurr = InappUtil::Load(listAll);
}

void InappHelper::OnStart() {
  PurchaseService* service = PurchaseService::Current();
  if (!service || Instance() != this) return;
  service->Connect("production", Guarded([this](bool connected) {
                     if (connected) return InitializePurchasing();
                     LogWarning("dodev: IAP the online services did not start");
                   }));
}

void InappHelper::InitializePurchasing() {
  LogInfo("dodev: IAP Start1");
  std::vector<ProductDefinition> products;
  for (const auto& [id, entry] : listCurr.listWithId) {
    LogInfo("dodev: IAP Start1 sku={}", entry->sku);
    // The store is told the sku, never the catalogue id, so its answers have to be looked up with
    // WithSku.
    products.push_back({entry->sku, entry->typeInapp});
  }
  StoreListener listener;
  listener.onInitialized = Guarded([this] { OnInitialized(); });
  // A failure leaves isInitialized_ false, so BuyPackage goes on refusing.
  listener.onInitializeFailed = [](const std::string& reason) {
    LogWarning("dodev: IAP OnInitializeFailed {}", reason);
  };
  listener.onPurchase = Guarded([this](const StoreProduct& product) { ProcessPurchase(product); });
  listener.onPurchaseFailed =
      Guarded([this](const StoreProduct& product, const std::string& reason) { OnPurchaseFailed(product, reason); });

  LogInfo("dodev: IAP Start2");
  PurchaseService::Current()->Initialize(products, std::move(listener));
  LogInfo("dodev: IAP Start3");
  LogInfo("dodev: IAP Start4");
}

void InappHelper::OnInitialized() {
  LogInfo("dodev: IAP OnInitialized 1");
  // checkTime4FakeSub counts its attempts up from here, so the reset has to come first.
  dailyPacks.countTryCheckFakeSub = 0;
  // The stored subscriptions must be listed before the products are read, or
  // ReceiveSubscriptionProduct would find none of them and adopt each as unknown.
  _handleSub->checkStartSub(listCurr);
  dailyPacks.checkTime4FakeSub();
  isInitialized_ = true;

  const PurchaseService& service = *PurchaseService::Current();
  const auto introductoryPrices = service.IntroductoryPrices();
  bool hasSubscription = false;
  for (const StoreProduct& product : service.Products()) {
    if (!product.availableToPurchase) continue;
    hasSubscription |= TakeProduct(product, introductoryPrices.Find(product.storeSpecificId));
  }
  // Without a report from the store nothing has yet paid what the stored records are owed, so it
  // happens here.
  if (!hasSubscription) _handleSub->checkHandSub();
  // This comes last because it judges by the expiry dates and end marks that the loop has just
  // saved.
  HandleSub::checkHasSubContainRemoveAds(listCurr);
}

// Takes over what the store says of one product, and returns true only if a subscription was
// handed to HandleSub. An unknown sku, an empty or unreadable receipt and a product of another
// type all give false.
bool InappHelper::TakeProduct(const StoreProduct& product, const std::string* introductoryPrice) {
  CurrencyCode = product.isoCurrencyCode;
  const PkgObject* entry = listCurr.WithSku(product.id);
  // Stored under the sku, apart from the price file that savePrice writes.
  if (entry && entry->memPrice == 1) Prefs().SetString(product.id, product.localizedPriceString);

  if (product.receipt.empty()) {
    LogInfo("dodev: IAP valid sku={} {}", product.id, product.localizedPriceString);
    return false;
  }
  if (product.type != ProductType::Subscription) {
    LogInfo("dodev: IAP the product is not a subscription product {}", product.id);
    return false;
  }
  const std::optional<SubscriptionInfo> info =
      HandleSub::IsReadableReceipt(product.receipt)
          ? PurchaseService::Current()->ReadSubscription(product, introductoryPrice)
          : std::nullopt;
  if (!info || !entry) {
    LogInfo("dodev: IAP the product is not available to the subscription reader {}", product.id);
    return false;
  }
  LogInfo("dodev: IAP subscription {} from={} to={} expired={}", product.id, info->purchaseTimeMs, info->expireTimeMs,
          info->isExpired.value_or(false));
  _handleSub->ReceiveSubscriptionProduct(*info, *entry);
  return true;
}

// Starts a purchase and returns whether the store was asked. After false the callback is never
// called, so the caller must handle a refusal itself; after true the answer arrives through
// TakePurchase.
bool InappHelper::BuyPackage(const std::string& skuid, const std::string& where, Callback cb) {
  const auto refuse = [](const std::string& reason) {
    LogWarning("dodev: IAP {}", reason);
    return false;
  };
  const PkgObject* entry = listCurr.WithId(skuid);
  if (!entry) return refuse("err " + skuid);
  const int64_t now = GameHelper::CurrentTimeMilisReal() / kMsPerSecond;
  // A purchase begun at second 1000 blocks others up to second 2199. From 2200 a new one replaces
  // it and its callback is dropped; if the old one is still delivered under another sku, it goes
  // the unclaimed way.
  if (purchase_ && now - purchase_->startSecond < kPurchasePatienceSeconds) return refuse("err in pre processing");

  // Reported before the store is checked, so clicks count even when the purchase can't start.
  ReportPurchaseClick(entry->sku);
  if (!isInitialized_) return refuse("BuyProductID FAIL. Not initialized.");
  if (const std::optional<StoreProduct> product = ProductInStore(entry->sku);
      !product || !product->availableToPurchase) {
    return refuse("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }

  LogInfo("dodev: IAP Purchasing product asychronously: {}", entry->sku);
  // Only now: a refused tap elsewhere must not relabel the purchase that is still waiting.
  buyWhere = where;
  // Set before the store is asked, because ProcessPurchase and OnPurchaseFailed look here for the
  // callback.
  purchase_ = Purchase{entry->sku, now, std::move(cb)};
  if (SDKManager* sdk = SDKManager::Instance()) sdk->showWaitCommon();
  PurchaseService::Current()->InitiatePurchase(entry->sku);
  return true;
}

bool InappHelper::BuySubscription(const std::string& skuid, const std::string& where, Callback cb) {
  // Refuses as long as the subscription is listed, even if its last reward was given during this
  // run.
  return !_handleSub->hasSub(skuid) && BuyPackage(skuid, where, std::move(cb));
}

// Hands over the waiting purchase if the product is the one asked for. An answer about another sku
// leaves both the purchase and the wait display as they are.
std::optional<InappHelper::Purchase> InappHelper::TakePurchase(const StoreProduct& product) {
  if (!purchase_ || purchase_->sku != product.id) return std::nullopt;
  if (SDKManager* sdk = SDKManager::Instance()) sdk->HideWait();
  // Emptied before a callback runs, so that the callback can start another purchase.
  return std::exchange(purchase_, std::nullopt);
}

void InappHelper::ProcessPurchase(const StoreProduct& product) {
  // This delivery was granted before but not confirmed, so only the confirmation is repeated.
  if (WasGranted(product)) return Complete(product);

  const std::optional<Purchase> purchase = TakePurchase(product);
  // A report that fails is logged; the goods still arrive.
  if (purchase && !SDKManager::isDeviceTest()) RunIsolated([&] { ReportPurchase(product, buyWhere); });
  // Without a waiting purchase, for example after a restart, nobody here knows how to give the
  // goods, and the steps below look for the owner registered through ReceiveUnclaimedPurchases.
  if (purchase && purchase->callback) return handlePurchaseSuc(product, purchase->callback);

  // A product that this run's catalogue lacks can be granted by a later one.
  const PkgObject* entry = listCurr.WithSku(product.id);
  if (!entry) return LogWarning("dodev: IAP buy success but list not contain sku = {}", product.id);
  // Held in memory only, neither marked nor confirmed, until an owner registers.
  if (!unclaimedOwner_.IsAlive()) return unclaimed_.push_back(product);
  handlePurchaseSuc(product, [this, entry](const PurchaseCallback&) { grantUnclaimed_(entry->id); });
}

void InappHelper::ReceiveUnclaimedPurchases(const Tracked& owner, std::function<void(const std::string&)> grant) {
  // Owner and grant have to be in place first, since ProcessPurchase checks the owner before it
  // grants.
  unclaimedOwner_ = owner.Id();
  grantUnclaimed_ = std::move(grant);
  // The list is emptied before the loop because ProcessPurchase may append to it again if the
  // owner goes away meanwhile.
  for (const StoreProduct& product : std::exchange(unclaimed_, {})) ProcessPurchase(product);
}

void InappHelper::handlePurchaseSuc(const StoreProduct& product, const Callback& callback) {
  Prefs().SetInt(kHasPurchasedKey, 1);
  // Removing ads flushes the preferences, so it comes before the mark; it does no harm if it is repeated.
  RunIsolated([&] { getRewardInapp(product); });
  // Marked before the callback, so goods that the callback flushes to the preferences take the
  // mark with them and are not given twice.
  MarkGranted(product);
  RunIsolated([&] { callback({PurchaseCallback::kSucceeded, product.id}); });
  Complete(product);
}

// Grants what the store front itself looks after: ad removal, the start of a subscription or the
// start of a daily pack. Reward callbacks for day 1 can therefore run before the purchase's own
// callback.
void InappHelper::getRewardInapp(const StoreProduct& product) {
  PkgObject* entry = listCurr.WithSku(product.id);
  if (!entry) return LogWarning("dodev: IAP buy success but list not contain sku = {}", product.id);
  if (entry->rcv.removeads > 0) AdsHelper::setRemoveAds(entry->rcv.removeads);
  if (entry->IsSubscription()) _handleSub->onBuySubSuccess(*entry);
  if (entry->IsDailyPack()) DailyPacks::Begin(*entry, product.purchaseTimeMs);
}

void InappHelper::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  LogInfo("dodev: IAP purchase of {} failed: {}", product.storeSpecificId, reason);
  const std::optional<Purchase> purchase = TakePurchase(product);
  // A failure that matches no waiting purchase is neither reported nor passed on.
  if (!purchase) return;
  ReportPurchaseFailure(product.id);
  if (purchase->callback) purchase->callback({PurchaseCallback::kFailed, product.id});
}

void InappHelper::RestorePurchases() {
  if (!isInitialized_) return LogWarning("dodev: IAP RestorePurchases FAIL. Not initialized.");
  PurchaseService& service = *PurchaseService::Current();
  if (!service.RestoresOnRequest()) {
    return LogWarning("dodev: IAP RestorePurchases FAIL. Not supported on this platform. Current = {}",
                      service.PlatformName());
  }
  LogInfo("dodev: IAP RestorePurchases started ...");
  service.RestoreTransactions(Guarded([this](bool restored) {
    for (const StoreProduct& product : PurchaseService::Current()->Products()) {
      const PkgObject* entry = listCurr.WithSku(product.id);
      // Products without a receipt are not owned. If the restore failed, this skips every product.
      if (!restored || product.receipt.empty() || !entry) continue;
      if (entry->rcv.removeads > 0) Prefs().SetInt("RemoveAdsNew", 1);
      // Called directly, without a transaction mark or a purchase callback, so this loop brings
      // back ad removal and subscriptions but no money or items.
      getRewardInapp(product);
    }
    LogInfo("dodev: IAP RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            restored);
  }));
}

int InappHelper::isPurchase() { return Prefs().GetInt(kHasPurchasedKey); }

std::optional<StoreProduct> InappHelper::ProductInStore(std::string_view sku) const {
  // Before initialization every product counts as absent, which makes the price getters use their
  // catalogue values.
  if (!isInitialized_) return std::nullopt;
  for (StoreProduct& product : PurchaseService::Current()->Products()) {
    if (product.id == sku) return std::move(product);
  }
  return std::nullopt;
}

std::string InappHelper::getPrice(std::string_view skuid) const {
  const PkgObject* entry = listCurr.WithId(skuid);
  if (!entry) return {};
  const std::optional<StoreProduct> product = ProductInStore(entry->sku);
  // The store's localized text wins; an empty one falls back like a missing product. An unknown id
  // gives an empty string.
  return product && !product->localizedPriceString.empty() ? product->localizedPriceString : entry->price;
}

double InappHelper::getPriceDecimal(std::string_view skuid) const {
  const PkgObject* entry = listCurr.WithId(skuid);
  if (!entry) return 0;
  const std::optional<StoreProduct> product = ProductInStore(entry->sku);
  // The fallback is the number in vip, not a value read from the price text, so it need not agree
  // with getPrice.
  return product ? product->localizedPrice : entry->vip;
}

// The caller picks the int member to read. An unknown id gives 0, which can't be told from a
// stored 0.
int InappHelper::FieldOf(std::string_view skuid, int PkgObject::*field) const {
  const PkgObject* entry = listCurr.WithId(skuid);
  return entry ? entry->*field : 0;
}

// Not const, because the amount and equipment getters fill their tables at first use. The pointer
// leads into the catalogue's own product, so changes show everywhere.
InappRcvObject* InappHelper::getReceiver(std::string_view skuid) const {
  PkgObject* entry = listCurr.WithId(skuid);
  return entry ? &entry->rcv : nullptr;
}

bool InappHelper::getRemoveAllAds(std::string_view skuid) const {
  const InappRcvObject* receiver = getReceiver(skuid);
  // Either of the two bits is enough; a product with only other bits gives false here but true in
  // getRemoveAdsFull.
  return receiver && (receiver->removeads & (ad_removal::kRewardedToo | ad_removal::kSubscription)) != 0;
}

bool InappHelper::getRemoveAdsFull(std::string_view skuid) const {
  const InappRcvObject* receiver = getReceiver(skuid);
  return receiver && receiver->removeads > 0;
}

int InappHelper::getMoneyRcv(std::string_view skuid, std::string_view key) const {
  InappRcvObject* receiver = getReceiver(skuid);
  return receiver ? receiver->getMoney(key) : 0;
}

int InappHelper::getItemRcv(std::string_view skuid, std::string_view key) const {
  InappRcvObject* receiver = getReceiver(skuid);
  return receiver ? receiver->getItem(key) : 0;
}

const InappRcvItemsObject* InappHelper::getEquipmentRcv(std::string_view skuid, std::string_view key) const {
  InappRcvObject* receiver = getReceiver(skuid);
  return receiver ? receiver->getEquipment(key) : nullptr;
}

bool InappHelper::isExpireSub(std::string_view skuid) const { return _handleSub->isExpired(skuid); }

void InappHelper::savePrice() const {
  Json prices = Json::Object();
  for (const auto& [sku, entry] : listCurr.listWithSku) prices.Set(sku, entry->price);
  // The file is written whole, with one price per sku, in the form getMemPrice reads.
  if (!Files().Write(kPriceCacheFile, prices.Write())) LogWarning("dodev: IAP ex=the prices were not saved");
}

void InappHelper::getMemPrice() {
  const Json prices = Json::Parse(Files().Read(kPriceCacheFile).value_or("")).value_or(Json());
  // A sku without a text in the file keeps its present price, and a missing or malformed file
  // changes nothing.
  for (const auto& [sku, entry] : listCurr.listWithSku) entry->price = prices[sku].AsString().value_or(entry->price);
}

// Takes the part after the last dot: "com.game.gems_1" gives "gems_1". With no dot, or nothing
// after it, the last 15 characters are used, so "starter_bundle_gold" gives "ter_bundle_gold".
std::string InappHelper::parIdItem(std::string_view pkg) {
  constexpr size_t kLongestUndotted = 15;
  const size_t dot = pkg.rfind('.');
  if (dot != std::string_view::npos && dot + 1 < pkg.size()) return std::string(pkg.substr(dot + 1));
  // The min keeps the unsigned subtraction from wrapping around when the text is shorter than 15.
  return std::string(pkg.substr(pkg.size() - std::min(pkg.size(), kLongestUndotted)));
}

void InappHelper::onclickPolicy() { OpenUrl(AppConfig::urlPolicy()); }

// Puts both components on one object that outlives scene changes, which matters because the
// subscription records point at products in the store's catalogue.
InappHelper& AddStoreFront(GameObject& sceneRoot) {
  GameObject& object = sceneRoot.AddChild("InappHelper");
  object.KeepAcrossScenes();
  auto& subscriptions = object.Add<HandleSub>();
  auto& store = object.Add<InappHelper>();
  // Assigned only after Add, so InappHelper::OnCreate must not use _handleSub; its first use comes
  // once the store is initialized.
  store._handleSub = subscriptions;
  return store;
}

}  // namespace plumfall
