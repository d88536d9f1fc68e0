/*
 * Keeps a body's settings and velocities, and hands them to a SimulatedBody that lives while the
 * component is enabled. During that time the simulation's velocities count; the fields carry them
 * from OnDisable to the next OnEnable.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulated_body.h"

namespace plumfall {
namespace {

template <class Field>
BodySettings With(BodySettings settings, Field BodySettings::*field, Field value) {
  settings.*field = value;
  return settings;
}

}  // namespace

Rigidbody::Rigidbody(const BodySettings& settings) : settings_(settings) {}

// Defined here because deleting the SimulatedBody needs its full type, which the header only
// declares.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetSettings(const BodySettings& settings) {
  settings_ = settings;
  if (body_) body_->Configure(settings_);
}

void Rigidbody::SetType(BodyType type) { SetSettings(With(settings_, &BodySettings::type, type)); }

void Rigidbody::SetMass(float mass) { SetSettings(With(settings_, &BodySettings::mass, mass)); }

void Rigidbody::SetGravityScale(float scale) { SetSettings(With(settings_, &BodySettings::gravityScale, scale)); }

Vec2 Rigidbody::Velocity() const { return body_ ? FromBox2d(body_->Raw().GetLinearVelocity()) : velocity_; }

// The field is written too, so a velocity set while disabled takes effect on enabling.
void Rigidbody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->Raw().SetLinearVelocity(ToBox2d(velocity));
}

float Rigidbody::AngularVelocity() const {
  return body_ ? body_->Raw().GetAngularVelocity() / kRadiansPerDegree : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->Raw().SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

// Lost while disabled. Otherwise it wakes the body, and an impulse of 6 on a dynamic mass of 2
// changes the velocity by 3.
void Rigidbody::AddImpulse(Vec2 impulse) {
  if (body_) body_->Raw().ApplyLinearImpulseToCenter(ToBox2d(impulse), true);
}

bool Rigidbody::IsSleeping() const { return !body_ || !body_->Raw().IsAwake(); }

void Rigidbody::OnEnable() {
  body_ = std::make_unique<SimulatedBody>(Object(), this, settings_);
  SetVelocity(velocity_);
  SetAngularVelocity(angularVelocity_);
  // Colliders here and below may now belong to this body, so the next Sync brings them up to date.
  for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->MarkStale();
}

void Rigidbody::OnDisable() {
  // Both must be read before the reset, after which the getters return the fields.
  velocity_ = Velocity();
  angularVelocity_ = AngularVelocity();
  body_.reset();
}

void Rigidbody::OnMoved() {
  if (body_) body_->NoteMoved();
}

void Rigidbody::CloneOnto(GameObject& copy) const {
  // Built from the settings, as the unique_ptr rules out a plain copy. The velocity setters work
  // whether or not the copy is simulated yet.
  auto& body = copy.Add<Rigidbody>(settings_);
  body.SetEnabled(IsEnabled());
  body.SetVelocity(Velocity());
  body.SetAngularVelocity(AngularVelocity());
}

}  // namespace plumfall
