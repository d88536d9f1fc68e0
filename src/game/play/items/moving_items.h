#pragma once
// The items that keep moving and push the fruits about.

#include <array>

#include "game/play/items/base_item.h"

namespace plumfall {

class SpriteRenderer;

// A platform that shuttles between two points. It waits while the game is paused.
class MovingObject final : public BaseItem {
 public:
  // The two ends, relative to the item. Puts the platform at the start, lays its rail and turns its arrows along it.
  void SetPath(Vec2 start, Vec2 end) const;
  // Sets it going.
  void Initialize(Handle<AdventureMode> mode) override;
  void Clear() override;

  Handle<GameObject> startPoint;
  Handle<GameObject> endPoint;
  Handle<GameObject> platform;
  Handle<SpriteRenderer> rail;
  // On the platform's left and right ends: they point the two ways along the path, the right one rightwards or up.
  std::array<Handle<GameObject>, 2> arrows;
  // Units a second.
  float speed = 1;

 private:
  void OnCreate() override;
  void MoveObject() const;
};

// A bar that a motor in its template turns.
class RotatingObject final : public BaseItem {
 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<RotatingObject>(*this); }
};

}  // namespace plumfall
