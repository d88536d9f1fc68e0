#pragma once
// The base of every way to play. GameManager makes one from its template, initialises it and loads its level.

#include "base/math.h"
#include "engine/scene/component.h"

namespace plumfall {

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

  bool isActive = false;
  // The play area's width and height in world units, and its centre's offset from the mode's position.
  Vec2 mapSize;
  Vec2 center;
};

}  // namespace plumfall
