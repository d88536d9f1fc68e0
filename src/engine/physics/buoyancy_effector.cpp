/*
 * In each fixed step, finds the dynamic bodies touching the object's collider, measures how much
 * of their area is under the surface, and applies lift and drag to match. The surface is a level
 * line in the world, at the height of one point of the object, even when the object is tilted.
 * Sensor fixtures add nothing to a body's area.
 */
#include "engine/physics/buoyancy_effector.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace plumfall {
namespace {

// In weights of the body. A large, light fruit would otherwise be shot out of the water.
constexpr float kStrongestLift = 3;

struct Immersion {
  float area = 0;
  float areaUnder = 0;
};

// The part of the shape's area below the surface: exact for a circle and an upright box.
float ShareUnder(const b2Shape& shape, const b2Transform& placement, float surfaceY) {
  b2AABB box;
  shape.ComputeAABB(&box, placement, 0);
  const float depth = InverseLerp(box.lowerBound.y, box.upperBound.y, surfaceY);
  if (shape.GetType() != b2Shape::e_circle) return depth;
  // The angle is that of the circle's wet segment, seen from the centre. Half under gives pi and a
  // share of 0.5; a quarter of the height gives 2.09 and a share of only about 0.2.
  const float angle = 2 * std::acos(1 - 2 * depth);
  return (angle - std::sin(angle)) / (2 * kPi);
}

Immersion Measure(const b2Body& body, float surfaceY) {
  Immersion immersion;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData unitDensity;
    // At a density of 1 the mass is the area, whatever the shape.
    fixture->GetShape()->ComputeMass(&unitDensity, 1);
    immersion.area += unitDensity.mass;
    immersion.areaUnder += unitDensity.mass * ShareUnder(*fixture->GetShape(), body.GetTransform(), surfaceY);
  }
  return immersion;
}

std::vector<b2Body*> DynamicBodiesIn(const Collider& water, b2Body& waterBody) {
  std::vector<b2Body*> bodies;
  for (b2ContactEdge* edge = waterBody.GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    // The water's body may carry other colliders as well, and their contacts do not count.
    const bool isWater = &ColliderOf(*contact.GetFixtureA()) == &water || &ColliderOf(*contact.GetFixtureB()) == &water;
    if (!isWater || !contact.IsTouching() || edge->other->GetType() != b2_dynamicBody) continue;
    // A body of several fixtures has a contact for each, but must be lifted once.
    if (std::ranges::count(bodies, edge->other) == 0) bodies.push_back(edge->other);
  }
  return bodies;
}

}  // namespace

void BuoyancyEffector::OnFixedUpdate() {
  const Collider* water = Object().Get<Collider>();
  if (!water || water->fixtures_.empty()) return;

  const float surfaceY = Object().TransformPoint({0, surfaceLevel}).y;
  for (b2Body* body : DynamicBodiesIn(*water, *water->fixtures_.front()->GetBody())) {
    const Immersion immersion = Measure(*body, surfaceY);
    if (immersion.areaUnder <= 0) continue;

    // A body of mass 1 with an area of 4 under water of density 2 displaces 8, which is cut to 3.
    const float displacedMass = std::min(density * immersion.areaUnder, kStrongestLift * body->GetMass());
    // Using the body's own gravity scale keeps its floating level the same at any scale.
    body->ApplyForceToCenter(-displacedMass * body->GetGravityScale() * body->GetWorld()->GetGravity(), true);
    // The area cannot be 0 here, since some of it is under.
    const float wetSeconds = Time::kFixedStep * immersion.areaUnder / immersion.area;
    // Dividing keeps the factor between 0 and 1, so even a huge drag stops a body and never turns
    // it back. A drag of 3 over 0.1 wet seconds leaves 1 / 1.3, about 77%.
    body->SetLinearVelocity(1 / (1 + linearDrag * wetSeconds) * body->GetLinearVelocity());
    body->SetAngularVelocity(body->GetAngularVelocity() / (1 + angularDrag * wetSeconds));
  }
}

}  // namespace plumfall
