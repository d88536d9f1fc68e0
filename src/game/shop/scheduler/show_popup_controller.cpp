/*
 * Runs offer popups and the caller's continuation one after another from a shared queue of steps.
 * A step that shows popups sets showAction as the close handler, so closing them starts the next
 * step; Finish adds the continuation at the end and starts the queue. ShowAvailablePopup picks the
 * offers by the counters in ComIAP_ControlPack, and the public entries decide when such a pass
 * runs and how far the counters move.
 */
#include "game/shop/scheduler/show_popup_controller.h"

#include "game/backend/tracking_controller.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/shop/scheduler/pack_components.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr double kMenuPassIntervalSeconds = 30;
constexpr int kLongPlaySeconds = 30;

// Throws in a scene without one.
AbsIAPManager& Offers() { return *Handle<AbsIAPManager>(AbsIAPManager::Find()); }

void MoveWeekend() { Offers().GetComponentIAP<ComIAP_PackWeekend>()->ActivePack(); }

bool HasPlayedLong() {
  const StageFigures& durations = TrackingController::GetDurationsPlay();
  const int stage = TrackingController::CurrentStageLevel();
  // No figures, or a stage beyond their end, counts as not having played long.
  return durations && stage < std::ssize(*durations) && (*durations)[stage] >= kLongPlaySeconds;
}

const char* PlaceOfPlay() {
  if (GameStatus::StatePlay() == 0) return LogBuyPack::game_enter;
  return GameStatus::StatePlay() == 1 ? LogBuyPack::next_game : LogBuyPack::replay;
}

// Advances the remove-ads counter, and gives the pack to offer if its turn had come.
std::optional<PackType> TakeAdsTurn(int count) {
  if (PlayerProgress::Level() >= ShowPopupController::maxLevelShowPackAds) return std::nullopt;
  if (ComIAP_RemoveAds24h::IsRemoveAdsFull()) return std::nullopt;
  const bool sellsDay = Offers().IsActive(PackType::RemoveAdsFull24h);
  const bool sellsForGood = Offers().IsActive(PackType::RemoveAdsFull);
  // The early returns above leave the counter untouched, so it stands still while there is no ad
  // removal to sell.
  if (!sellsDay && !sellsForGood) return std::nullopt;

  // Read before counting. With a rhythm of 3 and a count of 1 per pass, the passes at 0, 3 and 6
  // are due.
  const bool isDue = ComIAP_ControlPack::CheckShowPackAds();
  ComIAP_ControlPack::CountShowPackAds(count);
  if (!isDue) return std::nullopt;
  // The day pack goes first until it has been bought once; after that only the permanent one is
  // offered. If that is not active, the turn passes without an offer.
  if (sellsDay && Offers().GetNumOfPurchase(PackType::RemoveAdsFull24h) == 0) return PackType::RemoveAdsFull24h;
  return sellsForGood ? std::optional(PackType::RemoveAdsFull) : std::nullopt;
}

// The same for the special pack or, while that is not active, the starter pack.
std::optional<PackType> TakeSpecialTurn(int count) {
  // Both packs share one counter, so switching from one to the other does not restart the rhythm.
  const PackType pack = Offers().IsActive(PackType::SpecialPack) ? PackType::SpecialPack : PackType::StarterPack;
  if (!Offers().IsActive(pack)) return std::nullopt;
  const bool isDue = ComIAP_ControlPack::CheckShowPack();
  ComIAP_ControlPack::CountShowPack(count);
  return isDue ? std::optional(pack) : std::nullopt;
}

}  // namespace

void ShowPopupController::showAction() {
  if (listAction_->empty()) return;
  // Taken out of the queue before it runs, because the step may itself call showAction or add
  // further steps.
  const Action step = std::move(listAction_->front());
  listAction_->pop_front();
  if (step) step();
}

// The close handler is set before the popups are requested, so a close raised during that call
// already continues the queue.
void ShowPopupController::AddPromotionStep(std::string where) {
  listAction_->emplace_back([where = std::move(where)] {
    *AbsIAPManager::OnCloseAllPopup = showAction;
    Offers().ShowPromo(where, true);
  });
}

void ShowPopupController::AddEndOfLevelStep(std::string where) {
  listAction_->emplace_back([where = std::move(where)] {
    *AbsIAPManager::OnCloseAllPopup = showAction;
    Offers().ShowPack(PlayerProgress::Level(), ELevelDiff::Easy, where, 0, 1);
  });
}

void ShowPopupController::Finish(Action onDone) {
  listAction_->emplace_back([onDone = std::move(onDone)] {
    if (onDone) onDone();
    // Goes on with steps that were queued behind this one, for instance by onDone itself.
    showAction();
  });
  showAction();
}

void ShowPopupController::OnNewDay() {
  *isShowNewDay_ = true;
  MoveWeekend();
  AddPromotionStep(LogBuyPack::new_day);
  showAction();
}

void ShowPopupController::OnOpenGame() {
  if (*isShowNewDay_) return;
  MoveWeekend();
  AddPromotionStep(LogBuyPack::open_game);
  showAction();
}

void ShowPopupController::ShowAvailablePopup(Action onDone, int countShowPack, int countShowPackAds) {
  // Steps are still waiting, so no new offers are chosen and no counter moves: onDone goes to the
  // back, and the front step is run.
  if (!listAction_->empty()) return Finish(std::move(onDone));

  const std::string where = PlaceOfPlay();
  const std::optional<PackType> adsOffer = TakeAdsTurn(countShowPackAds);
  // Taken even when ad removal has already won, so the special counter advances and its turn can
  // pass unseen.
  const std::optional<PackType> specialOffer = TakeSpecialTurn(countShowPack);
  if (!adsOffer) AddEndOfLevelStep(where);
  if (const std::optional<PackType> offer = adsOffer ? adsOffer : specialOffer) {
    // Only queued here; the promotion step added next shows it, after which onDone gets its turn.
    Offers().ShowPopupPromo(*offer, where, true);
    AddPromotionStep(where);
  }
  Finish(std::move(onDone));
}

void ShowPopupController::OnBackToMenu(Action onDone) {
  const double now = Clock().MonotonicSeconds();
  // After a pass at 100 s, returns up to 130 s go straight to onDone. They do not renew the time,
  // so a return at 131 s runs a pass again.
  if (*lastTimeBackToMenu_ && now - **lastTimeBackToMenu_ <= kMenuPassIntervalSeconds) return TakeAndCall(onDone);
  *lastTimeBackToMenu_ = now;
  const bool playedLong = HasPlayedLong();
  if (playedLong) ComIAP_ControlPack::ActiveBoosterPack();
  // A long play moves the special counter by 2 instead of 1, which brings that offer round sooner.
  ShowAvailablePopup(std::move(onDone), playedLong ? 2 : 1, 1);
}

void ShowPopupController::OnRetry() {
  if (HasPlayedLong()) ComIAP_ControlPack::ActiveBoosterPack();
}

void ShowPopupController::OnLose() { ComIAP_ControlPack::ActiveBoosterPack(); }

void ShowPopupController::OnStartLevel(const Action& onDone) {
  // Refreshes the weekend window but queues no popup, so the level starts without waiting.
  MoveWeekend();
  if (onDone) onDone();
}

}  // namespace plumfall
