/*
 * Carries out a restart or a return to the menu once the player agrees. Setup fixes which of the
 * two it is and words the warning, so it has to come before Confirm. Confirm passes on the answer
 * and then takes the first case that fits: a decided attempt, a free restart, a return to the
 * menu, or a paid restart.
 */
#include "game/ui/popups/ui_decrease_heart.h"

#include "engine/theme/controls.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/log_tracker.h"
#include "game/data/wallet.h"
#include "game/flow/game_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/ui_manager.h"
#include "kit/language/text_mutil.h"

namespace plumfall {

void UIDecreaseHeart::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  confirmButton->onClick.Connect(this, &UIDecreaseHeart::Confirm);
  closeButton->onClick.Connect(this, &UIDecreaseHeart::Close);
}

void UIDecreaseHeart::Setup(bool isRestart, std::function<void(bool)> callBack) {
  restart_ = isRestart;
  callBack_ = std::move(callBack);
  titleText->text = Localised(isRestart ? "heart_warning_restart_title" : "heart_warning_leave_title");
  confirmText->text = Localised(isRestart ? "heart_warning_restart" : "heart_warning_leave");
  const bool free = IsFreeRestart();
  Localise(messageText->Object(), free ? "heart_warning_free_restart" : "heart_warning_message");
  lostHeart->SetActive(!free);
  // Red warns of a cost; a free restart is a plain yes.
  ui::SetTone(*confirmButton, free ? ui::Tone::Green : ui::Tone::Red);
}

bool UIDecreaseHeart::IsFreeRestart() const {
  // With 2 hearts a FRUITSORT restart is free; with 1 it is not, and Confirm takes that heart and
  // goes to the menu.
  return restart_ && Wallet::Heart() > 1 && GameManager::GameMode() == EGameMode::FRUITSORT;
}

void UIDecreaseHeart::Confirm() {
  TakeAndCall(callBack_, true);
  // The one check of the answer: the attempt may have been decided while the warning was open, by a move, a drop or a
  // timer under it.
  if (GameManager::IsPlayDecided()) {
    ActOnDecidedPlay(restart_);
    return Hide();
  }
  if (restart_) LogTracker::OnReplay();
  // Worked out afresh, since the hearts may have changed after Setup wrote the warning.
  if (IsFreeRestart()) {
    uiManager->Transition([] { UIManager::hooks->replayCardSort.Emit(); });
  } else if (!restart_ || Wallet::Heart() <= 1) {
    AdsHelperWrapper::ShowFull("back_to_menu", {}, GameManager::CurrentLevel());
    Wallet::DecreaseHeart(1);
    LogTracker::OnBackToMenu();
    GameManager::Require().BackToMenu(false);
  } else {
    // A restart in another mode with at least 2 hearts: 3 become 2, and play starts again.
    Wallet::DecreaseHeart(1);
    GameManager::Require().PlayAdventureMode();
  }
  Hide();
}

void UIDecreaseHeart::ActOnDecidedPlay(bool isRestart) {
  if (isRestart) return;
  AdsHelperWrapper::ShowFull("back_to_menu", {}, GameManager::CurrentLevel());
  GameManager::Require().BackToMenu(false);
}

void UIDecreaseHeart::Close() {
  TakeAndCall(callBack_, false);
  Hide();
}

void UIDecreaseHeart::Hide() {
  // Drops a callback that was never answered, so it cannot run in a later showing.
  callBack_ = nullptr;
  PopupUI::Hide();
}

}  // namespace plumfall
