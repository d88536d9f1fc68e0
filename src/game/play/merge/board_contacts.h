#pragma once
// What a fruit needs of the other things on a board.

#include "engine/scene/component.h"

namespace plumfall {

class Rigidbody;

// On the collider's object of anything that a merge beside it can hurt.
class IDamage {
 public:
  virtual ~IDamage() = default;
  virtual void TakeDamage(int damage) = 0;
};

// On the trigger's object of a body of water.
class IWater {
 public:
  virtual ~IWater() = default;
  // A fruit has entered for the first time.
  virtual void WaterEffect() = 0;
};

// On a fruit: the body whose fall ripples the water.
class FallingObject final : public Component {
 public:
  Handle<Rigidbody> body2D;
};

}  // namespace plumfall
