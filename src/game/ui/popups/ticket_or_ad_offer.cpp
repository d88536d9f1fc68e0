/*
 * Settles an offer that the player can take with a ticket, take by watching a rewarded ad, or
 * decline. The paths meet in Answer, which logs the ad or spends the ticket, reports the choice to
 * the derived class and hides the popup. Show clears answered_ and Hide sets it, so an answer that
 * arrives after hiding does nothing.
 */
#include "game/ui/popups/ticket_or_ad_offer.h"

#include "core/events/observer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/wallet.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/ui_extention.h"
#include "game/ui/ui_manager.h"

namespace plumfall {

void TicketOrAdOffer::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  ticketButton->onClick.Connect(this, &TicketOrAdOffer::Ticket);
  adButton->onClick.Connect(this, &TicketOrAdOffer::ShowAds);
  closeButton->onClick.Connect(this, &TicketOrAdOffer::Close);
}

void TicketOrAdOffer::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  answered_ = false;
  Observer::AddObserver(notice::kResourcesChanged, this, &TicketOrAdOffer::UpdateText);
  UpdateText();
}

void TicketOrAdOffer::Hide() {
  answered_ = true;
  Observer::RemoveObserver(notice::kResourcesChanged, this, &TicketOrAdOffer::UpdateText);
  PopupUI::Hide();
}

void TicketOrAdOffer::Ticket() {
  // Opening the shop is no answer: answered_ stays false, and the offer can still be taken
  // afterwards.
  if (Wallet::Ticket() < 1) return OpenMiniShop(ShopGoods::Tickets);
  Answer(Choice::Ticket);
}

void TicketOrAdOffer::ShowAds() {
  AdsHelperWrapper::ShowGift(std::string(terms_.adPlacement), Guarded([this](AD_State state) {
                               if (state == AD_State::AD_REWARD_OK) Answer(Choice::Ad);
                             }));
}

void TicketOrAdOffer::Answer(Choice choice) {
  // The old value is returned as the flag is set, so a second answer leaves here before anything
  // is spent or reported.
  if (std::exchange(answered_, true)) return;
  const bool spends = choice == Choice::Ticket;
  if (choice == Choice::Ad)
    LogEventManager::LogAdsReward(AdGoods(), std::string(terms_.adPlace), std::string(terms_.adClaim));
  // The flag in the terms decides whether Report already finds the wallet one ticket lower.
  if (spends && terms_.spendsBeforeReporting) SpendTicket();
  Report(choice);
  if (spends && !terms_.spendsBeforeReporting) SpendTicket();
  Hide();
}

void TicketOrAdOffer::SpendTicket() const {
  Wallet::AddTicket(-1, terms_.spendPlace);
  LogEventManager::LogBuy({DataResource(DataTypeResource(RES_type::TICKET), 1)}, std::string(terms_.buyPlace));
}

void TicketOrAdOffer::UpdateText(NoticeValue) {
  if (ticketText) ShowAffordable(*ticketText, Wallet::Ticket() >= 1);
}

}  // namespace plumfall
