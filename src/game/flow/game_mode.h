#pragma once
// The base of every way to play. GameManager makes one from its template, initialises it and loads its level.

#include "base/math.h"
#include "engine/scene/component.h"

namespace plumfall {

// How an attempt at a level or a round ends.
enum class LevelOutcome { Open, Won, Lost };

class GameMode : public Component {
 public:
  virtual void Initialize() = 0;
  virtual void LoadLevel() = 0;
  // Runs just before the mode's object is destroyed.
  virtual void Clear() = 0;
  // The transition that hid the loading has lifted: the moment for a mode's opening popups.
  virtual void OnRevealed() {}

  // The play area in the world.
  [[nodiscard]] Rect GetBoundsMap() const;

  // Set in the frame of the move, drop or timer that decides the attempt, and kept until a new attempt begins. Every
  // input of the level (its buttons, its board, its boosters and the popups over it) asks this one state and acts no
  // more once it is set, whatever animations and screens follow; an input that leaves acts on the decided result.
  [[nodiscard]] LevelOutcome Outcome() const { return outcome_; }
  [[nodiscard]] bool IsDecided() const { return outcome_ != LevelOutcome::Open; }

  bool isActive = false;
  // The play area's width and height in world units, and its centre's offset from the mode's position.
  Vec2 mapSize;
  Vec2 center;

 protected:
  // The first decision of an attempt holds, and OnDecided follows it in the same frame: a later one is ignored and
  // answers false.
  bool Decide(LevelOutcome outcome);
  // What every decision of the mode does in its frame, before what the decision itself goes on to do.
  virtual void OnDecided() {}
  // A new attempt on the same object.
  void Reopen() { outcome_ = LevelOutcome::Open; }

 private:
  LevelOutcome outcome_ = LevelOutcome::Open;
};

}  // namespace plumfall
