#pragma once
// The shake booster's show: the camera steps back and the box rocks.

#include "base/math.h"
#include "engine/scene/component.h"

namespace plumfall {

class BoardFraming;

class WallShake : public Component {
 public:
  // Ends when the box is upright again; the camera then takes a moment more to come back.
  Routine ShakeWall();
  // From the start until the camera is back.
  [[nodiscard]] bool IsShaking() const { return shaking_; }

  Handle<BoardFraming> framing;
  Handle<GameObject> wallObject;
  // World units.
  Vec2 strength{0.7f, 0.9f};
  // The swing to either side, in degrees.
  float rotationStrength = 11;
  // The number of swings, and the seconds that they take together.
  int vibrato = 6;
  float duration = 2.7f;

 private:
  bool shaking_ = false;
};

}  // namespace plumfall
