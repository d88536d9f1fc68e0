/*
 * Gives each offer its placement names and turns the choice it ends with into a number for the
 * caller. Setup stores the callback, and for the time offers also the seconds and their texts;
 * Report later translates the choice and uses the callback up. The bonus badge stands apart: it
 * plays one sequence and then calls back.
 */
#include "game/ui/popups/offer_popups.h"

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/data/config_manager.h"
#include "game/data/player_progress.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

UIContinue::UIContinue()
    : TicketOrAdOffer({.spendPlace = "revive",
                       .buyPlace = "revive",
                       .adPlacement = "Continue_game",
                       .adPlace = "ingame",
                       .adClaim = "revive"}) {}

// A ticket and an ad both report kContinue, so the callback cannot tell which one paid.
void UIContinue::Report(Choice choice) { TakeAndCall(callBack_, choice == Choice::Declined ? kDeclined : kContinue); }

void TimeOffer::Offer(float ticketSeconds, float adSeconds, std::function<void(float)> callBack) {
  timeTicket_ = ticketSeconds;
  timeAds_ = adSeconds;
  callBack_ = std::move(callBack);
  ticketTimeText->text = Localised("plus_seconds", ticketSeconds);
  adsTimeText->text = Localised("plus_seconds", adSeconds);
}

void TimeOffer::Report(Choice choice) {
  // If a ticket gave 20 seconds and an ad 10, Choice::Ticket would report 20, Choice::Ad 10 and a
  // refusal 0.
  TakeAndCall(callBack_, choice == Choice::Ticket ? timeTicket_ : choice == Choice::Ad ? timeAds_ : 0);
}

UIBuyMorePopup::UIBuyMorePopup()
    : TimeOffer({.spendPlace = "buy_time",
                 .buyPlace = "buy_time_revive",
                 .adPlacement = "revive",
                 .adPlace = "ingame",
                 .adClaim = "buy_time_revive",
                 .spendsBeforeReporting = true}) {}

void UIBuyMorePopup::Setup(std::function<void(int)> callBack) {
  const auto& prices = ConfigManager::Require().BonusTimeSystem();
  Offer(static_cast<float>(prices.ticketTimeRevive), static_cast<float>(prices.adTimeRevive),
        [callBack = std::move(callBack)](float seconds) {
          // The wrapper itself is never empty, so an empty callBack has to be caught here: calling
          // an empty std::function throws.
          if (callBack) callBack(static_cast<int>(seconds));
        });
}

void UIBuyMorePopup::Close() {
  // ShrinkThen ignores repeats, so pressing close twice during the exit still gives one answer.
  ShrinkThen([this] { Answer(Choice::Declined); });
}

UIBonusTimePopup::UIBonusTimePopup()
    : TimeOffer({.spendPlace = "buy_time",
                 .buyPlace = "buy_bonus_time",
                 .adPlacement = "use_bonus_time",
                 .adPlace = "bonus_time",
                 .adClaim = "buy_bonus_time"}) {}

void UIBonusTimePopup::Setup(std::function<void(float)> callBack) {
  levelText->text = Localised("level_x", PlayerProgress::Level());
  const auto& prices = ConfigManager::Require().BonusTimeSystem();
  Offer(prices.ticketTimeBonus, prices.adTimeBonus, std::move(callBack));
}

void VisualBonusTimeLevel::SetBonusTime(int bonusTime, Action onDone) {
  constexpr float kGrowSeconds = 0.5f;
  constexpr float kHoldSeconds = 1;
  constexpr float kShrinkSeconds = 0.3f;
  KillTweens(this);
  Object().SetActive(true);
  obj->SetActive(true);
  obj->SetLocalScale(0);
  txtBonusTime->text = Format("+{}", bonusTime);
  // Growing, holding and shrinking take 0.5 + 1 + 0.3 seconds, so onDone comes 1.8 seconds after
  // the start.
  MakeSequence(this)
      .Append(TweenScale(*obj, 1, kGrowSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kHoldSeconds)
      .Append(TweenScale(*obj, 0, kShrinkSeconds).SetEase(Ease::InBack))
      .OnComplete(this, [this, onDone = std::move(onDone)] {
        // Deactivated before onDone, because a callback may announce the next bonus at once and
        // the reverse order would switch that badge off.
        Object().SetActive(false);
        if (onDone) onDone();
      });
}

void VisualBonusTimeLevel::OnDisable() { KillTweens(this); }

}  // namespace plumfall
