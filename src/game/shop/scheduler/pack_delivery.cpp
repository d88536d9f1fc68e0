/*
 * Turns a paid purchase into its effects: gifts, perks, the purchase count, follow-up offers, the
 * log entry and a notice to listeners. DeliverPack is the full path and runs GrantPack first,
 * since its cap check relies on the purchase having been counted. DeliverUnclaimed starts from
 * nothing but a catalogue id, rebuilds the purchase from the pack tables and joins the same path.
 */
#include "game/shop/scheduler/pack_delivery.h"

#include "core/events/game_event.h"
#include "core/events/master_observer.h"
#include "game/backend/log_event_manager.h"
#include "game/shop/scheduler/pack_components.h"
#include "game/ui/ui_manager.h"
#include "kit/ads/ads_helper.h"
#include "kit/language/mutil_language.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

// Relies on the six ticket packs standing next to each other, in order, in the enum.
bool IsTicketPack(PackType type) { return type >= PackType::TicketPack1 && type <= PackType::TicketPack6; }

void ApplyPerks(AbsIAPManager& iapManager, PackType type) {
  if (type == PackType::RemoveAdsFull24h) {
    AdsHelper::setRemoveAds(ad_removal::kTimed, ComIAP_RemoveAds24h::kHours);
    MasterObserver::Notify(notice::kStatePackRemoveAds24h, ComIAP_RemoveAds24h::IsActive());
  } else if (type == PackType::WeekendPack) {
    iapManager.GetComponentIAP<ComIAP_PackWeekend>()->AddPurchase();
  } else if (type == kLevelTimePack) {
    ComIAP_AddTimeLevelPack::SetTimeEnd();
  }
}

// The 24-hour pack is recognised by its type; for other packs the store front decides by catalogue
// id, and without a store front the answer is no.
bool TakesAdsAway(const PackPurchase& purchase) {
  if (purchase.type == PackType::RemoveAdsFull24h) return true;
  const InappHelper* store = InappHelper::Instance();
  return store && store->getRemoveAdsFull(purchase.sku);
}

// Gifts have a popup of their own; a purchase that takes the ads away would otherwise show only as a banner that went.
std::string AdsAwayNotice(AbsIAPManager& iapManager, const PackPurchase& purchase) {
  // An empty string means there is nothing to announce, which is how Announce and GrantPack read
  // it.
  const DB_Pack* pack = iapManager.GetPromoData(purchase.type);
  return pack && TakesAdsAway(purchase) ? Localised("pack_on_x", Localised(pack->name())) : "";
}

void Announce(const std::string& notice) {
  const UIManager* manager = UIManager::Instance();
  if (manager && !notice.empty()) manager->NotifyContent(notice);
}

// The starter pack, and anything from the mini shop, leads on to the special pack.
void OpenFollowUp(AbsIAPManager& iapManager, const PackPurchase& purchase) {
  if (purchase.type != PackType::StarterPack && purchase.where != LogBuyPack::mini_shop) return;
  iapManager.GetComponentIAP<ComIAP_ControlPack>()->ActiveSpecialPack();
  // A count of 0 is due, so the next offer pass can show the special pack at once. Ticket packs
  // activate it as well but leave the count where it stands.
  if (!IsTicketPack(purchase.type)) ComIAP_ControlPack::ResetCountShowPack();
}

}  // namespace

void GrantPack(AbsIAPManager& iapManager, const PackPurchase& purchase, const Action& onGiftsClosed) {
  const std::string adsAway = AdsAwayNotice(iapManager, purchase);
  // The gifts come first: the store front has marked the purchase as granted, and a perk may flush that mark.
  if (!purchase.gifts.empty()) {
    // The notice waits until the gifts are closed. The wrapper holds copies because it can run
    // after GrantPack has returned, when the purchase reference may no longer be valid.
    const Action afterGifts = adsAway.empty() ? onGiftsClosed : Action([adsAway, onGiftsClosed] {
      Announce(adsAway);
      if (onGiftsClosed) onGiftsClosed();
    });
    GameEvent::OnReceiveResource->Emit(ETypeReceiveGiftt::fixed_ui, "", afterGifts, purchase.gifts);
  } else {
    // Without gifts there is nothing to close: the notice appears at once and onGiftsClosed is not
    // called.
    Announce(adsAway);
  }
  ApplyPerks(iapManager, purchase.type);
  iapManager.AddPurchase(purchase.type, purchase.idx, purchase.sku);
}

void DeliverPack(AbsIAPManager& iapManager, const PackPurchase& purchase) {
  GrantPack(iapManager, purchase);
  // Must follow GrantPack, which adds this purchase to the count; checked earlier, a pack would
  // miss its cap by one.
  if (iapManager.IsMaxPurchase(purchase.type)) iapManager.RemovePack(purchase.type);
  OpenFollowUp(iapManager, purchase);
  LogEventManager::LogBuyInapp(purchase.sku, purchase.where, PriceOf(purchase), purchase.gifts);
  // Raised last, so that listeners such as the shop buttons see the pack already removed and any
  // follow-up already activated.
  MasterObserver::Notify(notice::kPurchaseSuccess, static_cast<int>(purchase.type));
}

void DeliverUnclaimed(AbsIAPManager& iapManager, const std::string& sku) {
  for (const DB_Pack& row : iapManager.GetAllPackData()) {
    const DB_Pack* pack = iapManager.GetPromoData(row.type);
    for (int idx = 0; pack && idx < std::ssize(pack->groupData()); ++idx) {
      const GroupPackData& group = pack->groupData()[idx];
      // Either the normal or the sale id identifies the row. The purchase keeps the id that was
      // paid for, so price and log refer to that one.
      if (group.sku != sku && group.saleSku != sku) continue;
      // Returns at the first match, so an id that appears in several rows is delivered once.
      return DeliverPack(iapManager, {pack->type, idx, sku, LogBuyPack::open_game, group.gifts});
    }
  }
}

double PriceOf(const PackPurchase& purchase) {
  const InappHelper* store = InappHelper::Instance();
  return store ? store->getPriceDecimal(purchase.sku) : 0;
}

}  // namespace plumfall
