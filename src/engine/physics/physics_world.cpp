/*
 * Owns the Box2D world and runs it in two phases of the frame. Step carries the components'
 * changes into the simulation, prepares the joints, advances time, shows the result on the objects
 * and only then delivers contact events. Before the update, bodies are synced and shown again at
 * the current fraction of a step.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/joint.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/stage.h"

namespace plumfall {
namespace {

constexpr float kEarthGravity = -9.81f;
// More than Box2D's usual 8 and 3, for a deep pile in which large fruits rest on small ones.
constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 6;

AppStatic<PhysicsWorld> world;

struct FixtureCollector final : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    return true;
  }

  std::vector<b2Fixture*> fixtures;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return *world; }

PhysicsWorld* PhysicsWorld::IfMade() { return world.IfMade(); }

PhysicsWorld::PhysicsWorld() : simulation_({0, kEarthGravity}) {
  const b2BodyDef ground;
  // A default definition gives a static, unrotated body at the origin, so its local points are
  // world points.
  ground_ = simulation_.CreateBody(&ground);
  simulation_.SetContactListener(&contacts_);
  simulation_.SetDestructionListener(this);
  Stage::Get().On(FramePhase::Physics).Connect(this, &PhysicsWorld::Step);
  Stage::Get().On(FramePhase::BeforeUpdate).Connect(this, [this] {
    Sync();
    ShowBodies(Time::FixedStepFraction());
  });
}

void PhysicsWorld::Sync() {
  // The list is emptied first, so a collider marked stale during the loop waits for the next Sync.
  for (const auto& collider : std::exchange(staleColliders, {})) {
    if (collider) collider->Sync();
  }
  for (SimulatedBody* body : bodies) body->Sync();
}

std::vector<b2Fixture*> PhysicsWorld::FixturesNear(const b2AABB& box) const {
  FixtureCollector collector;
  simulation_.QueryAABB(&collector, box);
  return std::move(collector.fixtures);
}

void PhysicsWorld::Step() {
  Sync();
  for (Joint* joint : joints) joint->PrepareStep();
  // The cast drops the part step: a fraction of 2.4 gives 3, this step included.
  const int stepsLeftInFrame = static_cast<int>(Time::FixedStepFraction()) + 1;
  for (SimulatedBody* body : bodies) body->BeginStep(stepsLeftInFrame);
  simulation_.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  for (SimulatedBody* body : bodies) body->EndStep();
  // From a copy: a joint that breaks leaves the list.
  for (Joint* joint : std::vector(joints)) joint->BreakIfOverloaded();

  // Shown before the delivery, so that handlers find the objects where the step left them.
  ShowBodies(1);
  contacts_.Deliver();
}

void PhysicsWorld::ShowBodies(float stepFraction) {
  for (SimulatedBody* body : bodies) {
    if (body->NeedsShowing()) body->Show(stepFraction);
  }
  // By index: putting one back may drag the bodies below it.
  for (size_t i = 0; i < dragged.size(); ++i) dragged[i]->Show(stepFraction);
  dragged.clear();
}

// Box2D destroys a body's joints along with it and reports them here. Clearing the pointer keeps
// OnDisable from destroying one twice and lets PrepareStep make another.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  for (Joint* component : joints) {
    if (component->joint_ == joint) component->joint_ = nullptr;
  }
}

}  // namespace plumfall
