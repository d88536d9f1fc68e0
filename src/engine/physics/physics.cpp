/*
 * Answers overlap and ray queries against the Box2D world, and sets its gravity. An overlap query
 * brings the world up to date, gathers fixtures by their bounding boxes, then filters them and
 * tests the exact shapes, listing a collider once however many of its pieces match. Raycast starts
 * with such a query at its origin.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace plumfall {
namespace {

// What stands for a ray without end: far beyond any board, yet short enough for single precision.
constexpr float kLongestRay = 1000;

bool Passes(b2Fixture& fixture, QueryFilter filter) {
  return (filter.triggers || !fixture.IsSensor()) && (filter.layers & LayerBit(ColliderOf(fixture).Object().layer));
}

template <class Test>
std::vector<Collider*> CollidersAround(Vec2 center, float radius, QueryFilter filter, Test overlaps) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  const Vec2 margin{radius, radius};
  std::vector<Collider*> colliders;
  for (b2Fixture* fixture : world.FixturesNear({ToBox2d(center - margin), ToBox2d(center + margin)})) {
    Collider* collider = &ColliderOf(*fixture);
    if (std::ranges::count(colliders, collider) == 0 && Passes(*fixture, filter) && overlaps(*fixture)) {
      colliders.push_back(collider);
    }
  }
  // False sorts before true, so OverlapPoint returns a trigger only where it finds nothing solid.
  std::ranges::stable_sort(colliders, {}, &Collider::IsTrigger);
  return colliders;
}

struct NearestHit final : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float kIgnore = -1;
    if (!Passes(*fixture, filter)) return kIgnore;
    hit = {&ColliderOf(*fixture), FromBox2d(point), FromBox2d(normal), fraction * length};
    // Returning the fraction cuts the ray off at this hit, so later reports can only be as near or
    // nearer, and the last one stands. On a ray of length 10 a fraction of 0.3 is a distance of 3.
    return fraction;
  }

  QueryFilter filter;
  float length = 0;
  std::optional<RaycastHit> hit;
};

}  // namespace

void Physics::SetGravity(Vec2 gravity) {
  b2World& simulation = PhysicsWorld::Get().Simulation();
  simulation.SetGravity(ToBox2d(gravity));
  // A step leaves sleeping bodies out, so they would not feel the new gravity.
  for (b2Body* body = simulation.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  const b2Transform placement(ToBox2d(center), b2Rot(0));
  return CollidersAround(center, circle.m_radius, filter, [&](const b2Fixture& fixture) {
    return b2TestOverlap(fixture.GetShape(), 0, &circle, 0, fixture.GetBody()->GetTransform(), placement);
  });
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, QueryFilter filter) {
  return CollidersAround(point, 0, filter, [&](const b2Fixture& fixture) { return fixture.TestPoint(ToBox2d(point)); });
}

Collider* Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
  const std::vector<Collider*> colliders = OverlapPointAll(point, filter);
  return colliders.empty() ? nullptr : colliders.front();
}

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float maxDistance, QueryFilter filter) {
  direction = direction.Normalized();
  // Box2D's ray does not report a shape it starts in. This query also runs the Sync that RayCast
  // below depends on, so it must come first.
  if (Collider* around = OverlapPoint(origin, filter)) return RaycastHit{around, origin, -direction};

  NearestHit nearest;
  nearest.filter = filter;
  // Clamped because infinity times a zero component of the direction would give NaN.
  nearest.length = std::clamp(maxDistance, 0.0f, kLongestRay);
  const Vec2 end = origin + direction * nearest.length;
  // Box2D needs a ray of some length, so a zero direction or distance ends without a hit.
  if (Distance(origin, end) > 0) PhysicsWorld::Get().Simulation().RayCast(&nearest, ToBox2d(origin), ToBox2d(end));
  return nearest.hit;
}

}  // namespace plumfall
