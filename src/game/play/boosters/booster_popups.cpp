/*
 * Sells one more booster for a ticket or an ad, and hands out a newly unlocked one. Setup must
 * come first in both popups, as it sets the type that is later paid out. Both add the booster to
 * Wallet before they send the refresh notice, so that listeners can read the new count.
 */
#include "game/play/boosters/booster_popups.h"

#include "core/events/observer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/wallet.h"
#include "game/play/boosters/booster_kinds.h"
#include "game/play/boosters/ui_booster_panel.h"

namespace plumfall {
namespace {

constexpr char kBuyPlace[] = "buy_booster_ingame";
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 1;

}  // namespace

void BoosterCard::Show(EBoosterType type) const {
  iconImg->sprite = BoosterIcon(type);
  nameText->text = BoosterName(type);
  descText->text = BoosterDescription(type);
}

UIBuyMoreBooster::UIBuyMoreBooster()
    : TicketOrAdOffer({.spendPlace = "buy_booster",
                       .buyPlace = kBuyPlace,
                       .adPlacement = "Buy more",
                       .adPlace = "ingame",
                       .adClaim = "buy_booster",
                       .spendsBeforeReporting = true}) {}

void UIBuyMoreBooster::Setup(EBoosterType boosterType, UIBoosterButton& button) {
  boosterType_ = boosterType;
  boosterButton_ = button;
  card.Show(boosterType);
}

void UIBuyMoreBooster::Close() {
  // The base class closes the popup only once the shrinking is done.
  ShrinkThen([this] { TicketOrAdOffer::Close(); });
}

// Keep this equal to what Report adds to Wallet.
std::vector<DataResource> UIBuyMoreBooster::AdGoods() const { return {OneBooster(boosterType_)}; }

void UIBuyMoreBooster::Report(Choice choice) {
  if (choice == Choice::Declined) return;
  Wallet::AddBooster(boosterType_, 1, choice == Choice::Ticket ? "Buy by coin" : "Buy by AD");
  // Only a ticket's claim is logged here; the name for an ad's claim went to the base class in the
  // constructor.
  if (choice == Choice::Ticket) LogEventManager::LogClaim({OneBooster(boosterType_)}, kBuyPlace);
  Observer::Notify(notice::kRefreshBooster);
  // The new booster is used straight away, unless the button has gone in the meantime.
  if (boosterButton_) boosterButton_->UseBooster();
}

void UIUnlockBooster::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  claim->onClick.Connect(this, &UIUnlockBooster::OnClickClaimButton);
  // Two yoyo loops make one swell: a second up to 1.1 and a second back.
  TweenScale(*uiUnlock, kSwellScale, kSwellSeconds).SetLoops(2, LoopType::Yoyo);
}

void UIUnlockBooster::Setup(EBoosterType boosterType) {
  boosterType_ = boosterType;
  card.Show(boosterType);
}

void UIUnlockBooster::OnClickClaimButton() {
  Wallet::AddBooster(boosterType_, 1, {});
  LogEventManager::LogClaim({OneBooster(boosterType_)}, "claim_tutorial_booster");
  Observer::Notify(notice::kRefreshBooster);
  Hide();
}

}  // namespace plumfall
