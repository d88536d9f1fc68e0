#include "engine/physics/simulated_body.h"

#include "engine/physics/physics_world.h"

namespace plumfall {
namespace {

// In units per second. A wall that is put somewhere else pushes no faster than this, so it cannot fling a fruit out.
constexpr float kFastestPush = 10;
// A kinematic body put farther away than this has been placed, not moved.
constexpr float kLongestJourney = 3;
// Below this, a difference is the rounding of a position on its way through the parents' transforms.
constexpr float kUnmoved = 1e-4f;
constexpr float kLeastMass = 1e-4f;
constexpr float kLeastInertiaPerMass = 1e-3f;

b2BodyType Box2dType(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

SimulatedBody::SimulatedBody(GameObject& object, Rigidbody* owner, const BodySettings& settings)
    : object_(object), owner_(owner), beforeStep_(TransformPose()), shown_(beforeStep_) {
  b2BodyDef definition;
  definition.type = Box2dType(settings.type);
  definition.position = ToBox2d(shown_.position);
  definition.angle = shown_.radians;
  body_ = PhysicsWorld::Get().Simulation().CreateBody(&definition);
  PhysicsWorld::Get().bodies.push_back(this);
  Configure(settings);
}

SimulatedBody::~SimulatedBody() {
  PhysicsWorld* world = PhysicsWorld::IfMade();
  if (!world) return;
  for (Collider* collider : std::vector(colliders_)) {
    collider->Detach();
    collider->MarkStale();
  }
  std::erase(world->bodies, this);
  world->Simulation().DestroyBody(body_);
}

void SimulatedBody::Configure(const BodySettings& settings) {
  if (body_->GetType() != Box2dType(settings.type)) {
    // The change starts from where the body really is, not from the interpolated picture of it.
    Sync();
    beforeStep_ = SimulatedPose();
    journey_.reset();
    isSolid_ = false;
    body_->SetType(Box2dType(settings.type));
  }
  mass_ = std::max(settings.mass, kLeastMass);
  body_->SetGravityScale(settings.gravityScale);
  body_->SetLinearDamping(settings.linearDrag);
  body_->SetAngularDamping(settings.angularDrag);
  body_->SetFixedRotation(settings.freezeRotation);
  body_->SetAwake(true);
  RefreshMass();
}

void SimulatedBody::Reshape() {
  reach_ = 0;
  for (const Collider* collider : colliders_) {
    for (const ColliderPiece& piece : collider->pieces_) {
      for (const Vec2 point : piece.points) reach_ = std::max(reach_, point.Length() + piece.radius);
    }
  }
  RefreshMass();
  // This makes Box2D measure the fixtures again.
  Place(SimulatedPose());
  WakeSurroundings();
}

void SimulatedBody::NoteMoved() {
  PhysicsWorld& world = PhysicsWorld::Get();
  if (world.writer == this) return;
  if (world.writer && body_->GetType() == b2_dynamicBody) {
    world.dragged.push_back(this);
  } else {
    moved_ = true;
  }
}

void SimulatedBody::Sync() {
  if (!std::exchange(moved_, false)) return;

  // Only what was written counts: the rest of the transform is an interpolated picture, a little behind the body.
  const Pose written = TransformPose();
  const Pose before = SimulatedPose();
  Pose pose = before;
  if (Distance(written.position, shown_.position) > kUnmoved) {
    pose.position = beforeStep_.position = shown_.position = written.position;
  }
  if (std::abs(written.radians - shown_.radians) > kUnmoved) {
    pose.radians = beforeStep_.radians = shown_.radians = written.radians;
  }
  if (pose == before) return;

  if (!journey_ && isSolid_ && body_->GetType() == b2_kinematicBody) journey_ = {before};
  Place(pose);
  WakeSurroundings();
}

void SimulatedBody::BeginStep(int stepsLeftInFrame) {
  beforeStep_ = SimulatedPose();
  if (!journey_) return;

  journey_->ownVelocity = {FromBox2d(body_->GetLinearVelocity()), body_->GetAngularVelocity()};
  journey_->goal = beforeStep_ + journey_->ownVelocity * Time::kFixedStep;
  Pose way = journey_->goal - journey_->reached;
  way.radians = std::remainder(way.radians, 2 * kPi);
  const float length = way.position.Length() + std::abs(way.radians) * reach_;
  if (length > kLongestJourney || length == 0 || colliders_.empty()) return journey_.reset();

  const float share = std::min(1 / static_cast<float>(stepsLeftInFrame), kFastestPush * Time::kFixedStep / length);
  journey_->arrives = share == 1;
  Place(journey_->reached);
  SetVelocities(way * (share / Time::kFixedStep));
}

void SimulatedBody::EndStep() {
  if (journey_) {
    journey_->reached = SimulatedPose();
    Place(journey_->goal);
    SetVelocities(journey_->ownVelocity);
    if (journey_->arrives) journey_.reset();
  }
  isSolid_ = !colliders_.empty();
  needsShowing_ |= SimulatedPose() != beforeStep_;
}

void SimulatedBody::Show(float stepFraction) {
  const Pose pose = SimulatedPose();
  needsShowing_ = pose != beforeStep_;
  shown_ = Lerp(pose, beforeStep_, 1 - stepFraction);
  PhysicsWorld& world = PhysicsWorld::Get();
  world.writer = this;
  object_.SetPositionAndRotation(shown_.position, shown_.radians / kRadiansPerDegree);
  world.writer = nullptr;
}

SimulatedBody::Pose SimulatedBody::TransformPose() const {
  return {object_.Position(), object_.Rotation() * kRadiansPerDegree};
}

SimulatedBody::Pose SimulatedBody::SimulatedPose() const {
  return {FromBox2d(body_->GetPosition()), body_->GetAngle()};
}

void SimulatedBody::Place(Pose pose) { body_->SetTransform(ToBox2d(pose.position), pose.radians); }

void SimulatedBody::SetVelocities(Pose velocity) {
  body_->SetLinearVelocity(ToBox2d(velocity.position));
  body_->SetAngularVelocity(velocity.radians);
}

// The mass is the one that was set, spread evenly over the solid shapes.
void SimulatedBody::RefreshMass() {
  float area = 0;
  float inertia = 0;
  Vec2 moment;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    inertia += piece.I;
    moment += FromBox2d(piece.center) * piece.mass;
  }
  const Vec2 center = area > 0 ? moment / area : Vec2{};
  const float inertiaPerMass = std::max(area > 0 ? inertia / area : 1, Dot(center, center) + kLeastInertiaPerMass);
  const b2MassData data{mass_, ToBox2d(center), mass_ * inertiaPerMass};
  body_->SetMassData(&data);
}

void SimulatedBody::WakeSurroundings() {
  body_->SetAwake(true);
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
    if (edge->contact->IsTouching()) edge->other->SetAwake(true);
  }
  // Any other body is awake now and finds its new neighbours by itself.
  if (body_->GetType() != b2_staticBody) return;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    for (b2Fixture* near : PhysicsWorld::Get().FixturesNear(fixture->GetAABB(0))) near->GetBody()->SetAwake(true);
  }
}

}  // namespace plumfall
