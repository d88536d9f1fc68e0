#pragma once
// Notes which colliders touch during a step, and tells them afterwards. Only the physics folder includes this.

#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/collider.h"

namespace plumfall {

class ContactQueue final : public b2ContactListener {
 public:
  void Deliver();

 private:
  using Event = ContactEvents::Event ContactEvents::*;

  // One for two colliders, however many of their pieces meet.
  struct Touch {
    Handle<Collider> a;
    Handle<Collider> b;
    bool isTrigger = false;
    // As `a` sees them.
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
    int meetings = 0;
    bool announced = false;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  [[nodiscard]] Touch* Find(b2Contact& contact);
  static void Update(Touch& touch);
  static void Announce(const Touch& touch, Event event);
  static void Tell(const Contact& contact, Event event);

  // In the order in which they began.
  std::vector<Touch> touches_;
};

}  // namespace plumfall
