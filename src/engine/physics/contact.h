#pragma once
// What colliders and bodies report when they touch.

#include "base/math.h"
#include "base/signal.h"

namespace plumfall {

class Collider;

struct Contact {
  Collider& collider;
  Collider& other;
  // These three describe the moment at which the touch began, and are zero for a trigger.
  Vec2 point;
  // From the other collider towards this one.
  Vec2 normal;
  // Of the other body, as this one saw it.
  Vec2 relativeVelocity;
};

// Events are queued during a step and delivered after it, to both colliders and to their rigid bodies, so a handler
// may do anything. A touch needs at least one dynamic body. One whose collider an earlier handler has switched off is
// dropped, and there is no exit from a destroyed collider. Connect in OnCreate: a clone copies no subscriptions.
struct ContactEvents {
  using Event = Signal<const Contact&>;

  Event OnContactEnter;
  // After each later step in which either body is awake.
  Event OnContactStay;
  Event OnContactExit;
  Event OnTriggerEnter;
  Event OnTriggerStay;
  Event OnTriggerExit;
};

}  // namespace plumfall
