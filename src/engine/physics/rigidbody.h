#pragma once
// Puts an object under physics. Its shape is the colliders on it and on its descendants.

#include <memory>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace plumfall {

class SimulatedBody;

// Writing the transform places a dynamic or static body at once. A kinematic one travels there during the next steps,
// pushing and waking what is in its way, so tween a wall's transform and the fruits follow.
enum class BodyType { Dynamic, Kinematic, Static };

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  // Stacks stay firm while neighbours are within 10:1 of each other.
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
};

class Rigidbody final : public Component, public ContactEvents {
 public:
  explicit Rigidbody(const BodySettings& settings = {});
  ~Rigidbody() override;

  [[nodiscard]] const BodySettings& Settings() const { return settings_; }
  void SetSettings(const BodySettings& settings);
  [[nodiscard]] BodyType Type() const { return settings_.type; }
  // A body that becomes static loses its velocities.
  void SetType(BodyType type);
  [[nodiscard]] float Mass() const { return settings_.mass; }
  void SetMass(float mass);
  [[nodiscard]] float GravityScale() const { return settings_.gravityScale; }
  void SetGravityScale(float scale);

  [[nodiscard]] Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // In degrees per second.
  [[nodiscard]] float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Changes the velocity at once.
  void AddImpulse(Vec2 impulse);

  [[nodiscard]] bool IsSleeping() const;

 private:
  friend class Collider;
  friend class Joint;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void CloneOnto(GameObject& copy) const override;

  BodySettings settings_;
  // Present while the component is enabled; the velocities wait here meanwhile.
  std::unique_ptr<SimulatedBody> body_;
  Vec2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace plumfall
