/*
 * Moves the object to a fresh random offset each frame while a shake lasts, then puts it back
 * exactly.
 */
#include "game/prototypes/older_merge/shake_devoz.h"

#include "base/random.h"

namespace plumfall::older_merge {
namespace {

// A point drawn evenly from the ball of radius 1, seen from the front.
Vec2 InsideUnitSphere() {
  Random& random = SharedRandom();
  for (;;) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    // Points in the cube's corners are thrown away; about half the draws pass.
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

}  // namespace

void ShakeDevoz::ShakeButton() {
  // A second press restarts the time; it does not add to it.
  shakeDuration = 1;
  isshaking = true;
}

void ShakeDevoz::OnUpdate() {
  if (!isshaking) return;
  if (shakeDuration > 0) {
    Object().SetPosition(originalPosition + InsideUnitSphere() * shakeAmount);
    shakeDuration -= Time::Delta() * decreaseFactor;
    return;
  }
  shakeDuration = 0;
  Object().SetPosition(originalPosition);
  isshaking = false;
}

}  // namespace plumfall::older_merge
