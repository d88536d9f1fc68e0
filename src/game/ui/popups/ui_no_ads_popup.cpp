/*
 * Shows the store's price for the removal of ads and starts the purchase. A successful answer is
 * logged, announced to the observers and then closes the popup.
 */
#include "game/ui/popups/ui_no_ads_popup.h"

#include "core/events/observer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_hub.h"
#include "game/data/pack_types.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

constexpr char kProduct[] = "removeads";
constexpr char kPlace[] = "shop";

}  // namespace

void UINoAdsPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  exitButton->onClick.Connect(this, &UINoAdsPopup::Hide);
  noAdsButton->onClick.Connect(this, &UINoAdsPopup::NoAdsButton);
  const InappHelper* store = InappHelper::Instance();
  // With no store, or with an empty price, the label keeps the text it already has.
  if (std::string price = store ? store->getPrice(kProduct) : ""; !price.empty()) priceTxt->text = std::move(price);
}

void UINoAdsPopup::NoAdsButton() {
  InappHelper* store = InappHelper::Instance();
  if (!store) return;
  // The purchase counts even if the popup has gone by the time the store answers.
  const auto onAnswer = [popup = Handle(this), gifts = gifts,
                         price = store->getPriceDecimal(kProduct)](const PurchaseCallback& answer) {
    // Any other status leaves the popup open, with nothing logged or announced.
    if (answer.status != PurchaseCallback::kSucceeded) return;
    // The price and the gifts were copied at the tap, so the record does not depend on the popup.
    LogEventHub::LogPackage(LogEvent::purchase_action, kProduct, kPlace, price, gifts);
    Observer::Notify(notice::kPurchaseSuccess, static_cast<int>(PackType::RemoveAdsFull));
    if (popup) popup->Hide();
  };
  store->BuyPackage(kProduct, kPlace, onAnswer);
}

}  // namespace plumfall
