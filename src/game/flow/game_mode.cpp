/*
 * Works out a mode's play area and settles each attempt once.
 */
#include "game/flow/game_mode.h"

namespace plumfall {

Rect GameMode::GetBoundsMap() const { return Rect::Around(Object().Position() + center, mapSize); }

bool GameMode::Decide(LevelOutcome outcome) {
  if (IsDecided() || outcome == LevelOutcome::Open) return false;
  // Stored before OnDecided, so that overrides already find the attempt decided.
  outcome_ = outcome;
  OnDecided();
  return true;
}

}  // namespace plumfall
