/*
 * Turns Box2D's callbacks, which come for each pair of fixtures, into events for each pair of
 * colliders. The callbacks merely keep count in a list entry of how many pairs still meet, so no
 * handler runs while Box2D is stepping. Deliver then weighs that count against whether the touch
 * has been announced, and sends enter, stay or exit to both colliders and their bodies.
 */
#include "engine/physics/contact_queue.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulated_body.h"

namespace plumfall {

void ContactQueue::Deliver() {
  // Handlers can end touches, but only a step begins them, so the list stays in place.
  for (Touch& touch : touches_) Update(touch);
  std::erase_if(touches_, [](const Touch& touch) { return touch.meetings == 0 && !touch.announced; });
}

void ContactQueue::BeginContact(b2Contact* contact) {
  // A box resting on two pieces of a cup is one touch with 2 meetings, and ends when both have
  // parted. If they part and meet again before the delivery, no exit is told.
  if (Touch* known = Find(*contact)) {
    ++known->meetings;
    return;
  }

  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  Touch touch{.a = ColliderOf(a), .b = ColliderOf(b), .isTrigger = a.IsSensor() || b.IsSensor(), .meetings = 1};
  if (!touch.isTrigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch.point = FromBox2d(manifold.points[0]);
    // Box2D's normal points from a to b; the touch is stored as a sees it.
    touch.normal = -FromBox2d(manifold.normal);
    touch.relativeVelocity = FromBox2d(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity());
  }
  touches_.push_back(touch);
}

void ContactQueue::EndContact(b2Contact* contact) {
  if (Touch* touch = Find(*contact)) --touch->meetings;
}

ContactQueue::Touch* ContactQueue::Find(b2Contact& contact) {
  const TrackedId a = ColliderOf(*contact.GetFixtureA()).Id();
  const TrackedId b = ColliderOf(*contact.GetFixtureB()).Id();
  for (Touch& touch : touches_) {
    if ((touch.a.Id() == a && touch.b.Id() == b) || (touch.a.Id() == b && touch.b.Id() == a)) return &touch;
  }
  return nullptr;
}

void ContactQueue::Update(Touch& touch) {
  const Collider* a = touch.a.Get();
  const Collider* b = touch.b.Get();
  if (!a || !b) {
    touch.announced = false;
    return;
  }

  if (a->attachedTo_ && b->attachedTo_) {
    if (!std::exchange(touch.announced, true)) {
      Announce(touch, touch.isTrigger ? &ContactEvents::OnTriggerEnter : &ContactEvents::OnContactEnter);
    } else if (touch.meetings > 0 && (a->attachedTo_->Raw().IsAwake() || b->attachedTo_->Raw().IsAwake())) {
      Announce(touch, touch.isTrigger ? &ContactEvents::OnTriggerStay : &ContactEvents::OnContactStay);
    }
  }
  // The count is read after the enter, so a touch that began and ended within one step reports
  // both in one delivery.
  if (touch.meetings == 0 && std::exchange(touch.announced, false)) {
    Announce(touch, touch.isTrigger ? &ContactEvents::OnTriggerExit : &ContactEvents::OnContactExit);
  }
}

void ContactQueue::Announce(const Touch& touch, Event event) {
  Collider& a = *touch.a;
  Collider& b = *touch.b;
  Tell({a, b, touch.point, touch.normal, touch.relativeVelocity}, event);
  Tell({b, a, touch.point, -touch.normal, -touch.relativeVelocity}, event);
}

void ContactQueue::Tell(const Contact& contact, Event event) {
  const Collider& collider = contact.collider;
  // A collider switched off since the step is attached to nothing, so its Rigidbody is looked up
  // to hear the exit.
  const Rigidbody* body = collider.attachedTo_ ? collider.attachedTo_->Owner() : collider.Body();
  // Most have no listener, and a full board has hundreds of stays a step.
  if (!(collider.*event).IsEmpty()) (collider.*event).Emit(contact);
  if (body && !(body->*event).IsEmpty()) (body->*event).Emit(contact);
}

}  // namespace plumfall
