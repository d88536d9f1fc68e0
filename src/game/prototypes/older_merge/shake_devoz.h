#pragma once
// Shakes its object about where it stood at the start, for the shake button: the walls of the box, which jostle the
// fruits.

#include "engine/scene/component.h"

namespace plumfall::older_merge {

class ShakeDevoz final : public Component {
 public:
  void ShakeButton();

  // Seconds of shaking that are left; the button sets a whole one.
  float shakeDuration = 1;
  // World units.
  float shakeAmount = 0;
  // How fast the shaking runs out, against the clock.
  float decreaseFactor = 1;
  Vec2 originalPosition;
  bool isshaking = false;

 private:
  void OnStart() override { originalPosition = Object().Position(); }
  void OnUpdate() override;
};

}  // namespace plumfall::older_merge
