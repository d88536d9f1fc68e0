/*
 * Switches the state before raising the signal, so handlers already see the new GameState.
 */
#include "game/data/game_status.h"

namespace plumfall {

void GameStatus::Pause() {
  SwitchGameState(EGameState::PAUSE);
  OnPause->Emit();
}

void GameStatus::Resume() {
  SwitchGameState(EGameState::RUNNING);
  OnResume->Emit();
}

}  // namespace plumfall
