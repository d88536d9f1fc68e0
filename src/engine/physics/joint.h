#pragma once
// Joints tie the Rigidbody of their object to another body or to the world.

#include <limits>
#include <optional>

#include "engine/physics/rigidbody.h"

class b2Body;
class b2Joint;

namespace plumfall {

// A joint takes hold at the first step after it is enabled, as the bodies stand then, and reads its fields then.
class Joint : public Component {
 public:
  // Never set: the world. When the body is destroyed the joint lets go.
  Handle<Rigidbody> connectedBody;
  // In the space of the joint's object.
  Vec2 anchor;
  bool collideConnected = false;
  // A greater force disables the joint.
  float breakForce = std::numeric_limits<float>::infinity();

 protected:
  struct Ends {
    b2Body& connected;
    b2Body& own;
    Vec2 worldAnchor;
  };

  Joint() = default;
  Joint(const Joint& other);

  [[nodiscard]] virtual b2Joint* Make(const Ends& ends) const = 0;
  // Before each step, for the fields that may change while the joint holds.
  virtual void Tune(b2Joint& joint) const = 0;

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void Relink(const CloneMap& map) override;

  void PrepareStep();
  void BreakIfOverloaded();

  b2Joint* joint_ = nullptr;
};

class SpringJoint final : public Joint {
 public:
  // In the space of the connected body's object, or in the world.
  Vec2 connectedAnchor;
  // The length at rest; unset, the distance at which the joint takes hold.
  std::optional<float> distance;
  // These two may change at any time. Swings per second, and 0 (swings on) to 1 (no swing).
  float frequency = 1;
  float dampingRatio = 0;

 private:
  [[nodiscard]] b2Joint* Make(const Ends& ends) const override;
  void Tune(b2Joint& joint) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<SpringJoint>(*this); }
};

// A pin through both bodies at the anchor.
class HingeJoint final : public Joint {
 public:
  // These may change at any time. Degrees per second; unset, the hinge swings freely.
  std::optional<float> motorSpeed;
  float maxMotorTorque = 10000;

 private:
  [[nodiscard]] b2Joint* Make(const Ends& ends) const override;
  void Tune(b2Joint& joint) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<HingeJoint>(*this); }
};

// Drives the body to a place relative to the connected one, with limited strength.
class MotorJoint final : public Joint {
 public:
  // These may change at any time. Unset, an offset stays as it was when the joint took hold.
  std::optional<Vec2> linearOffset;
  std::optional<float> angularOffset;
  float maxForce = 10000;
  float maxTorque = 10000;

 private:
  [[nodiscard]] b2Joint* Make(const Ends& ends) const override;
  void Tune(b2Joint& joint) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<MotorJoint>(*this); }
};

}  // namespace plumfall
