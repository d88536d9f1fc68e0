#pragma once
// The simulation and its place in the frame. Only the physics folder's source files include this, and with it Box2D.

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_queue.h"

namespace plumfall {

class Joint;

inline b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }
inline Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

// Components only note their changes. Sync carries them over before each step and each query, so a tween that writes
// a transform several times a frame costs one update.
class PhysicsWorld final : public Tracked, private b2DestructionListener {
 public:
  [[nodiscard]] static PhysicsWorld& Get();
  [[nodiscard]] static PhysicsWorld* IfMade();

  PhysicsWorld();

  [[nodiscard]] b2World& Simulation() { return simulation_; }
  // What a joint without a connected body holds on to.
  [[nodiscard]] b2Body& Ground() const { return *ground_; }

  void Sync();
  // By the fixtures' boxes, which are a little larger than they.
  [[nodiscard]] std::vector<b2Fixture*> FixturesNear(const b2AABB& box) const;

  std::vector<SimulatedBody*> bodies;
  std::vector<Joint*> joints;
  std::vector<Handle<Collider>> staleColliders;
  // The body that is writing its own transform just now, and the dynamic bodies that this has dragged along.
  const SimulatedBody* writer = nullptr;
  std::vector<SimulatedBody*> dragged;

 private:
  void Step();
  void ShowBodies(float stepFraction);

  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

  ContactQueue contacts_;
  b2World simulation_;
  b2Body* ground_;
};

}  // namespace plumfall
