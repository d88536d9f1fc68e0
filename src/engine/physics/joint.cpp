/*
 * Ties two simulated bodies together with a Box2D joint. An enabled component waits in the world's
 * list until PrepareStep finds both bodies and has the subclass Make the joint; Tune then
 * refreshes it before each step, and BreakIfOverloaded may disable the component afterwards. If a
 * body's simulation goes away the joint goes with it, and is made anew once both are back.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/templates.h"

namespace plumfall {
namespace {

b2Joint* Create(b2JointDef& definition, bool collideConnected) {
  definition.collideConnected = collideConnected;
  return PhysicsWorld::Get().Simulation().CreateJoint(&definition);
}

// Box2D does not wake bodies for a new joint, so a sleeping pair would ignore it.
void WakeEnds(b2Joint& joint) {
  joint.GetBodyA()->SetAwake(true);
  joint.GetBodyB()->SetAwake(true);
}

}  // namespace

// The copy's joint_ stays null, so it makes a joint of its own.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      collideConnected(other.collideConnected),
      breakForce(other.breakForce) {}

void Joint::OnEnable() { PhysicsWorld::Get().joints.push_back(this); }

void Joint::OnDisable() {
  std::erase(PhysicsWorld::Get().joints, this);
  if (joint_) PhysicsWorld::Get().Simulation().DestroyJoint(std::exchange(joint_, nullptr));
}

void Joint::Relink(const CloneMap& map) { map.Relink(connectedBody); }

void Joint::PrepareStep() {
  if (!joint_) {
    const Rigidbody* own = Object().Get<Rigidbody>();
    const Rigidbody* connected = connectedBody.Get();
    // The id tells a handle that was never set from one whose body is gone; the latter must not
    // tie the object to the world.
    const bool isToWorld = connectedBody.Id() == TrackedId{};
    if (!own || !own->body_ || own == connected || (!isToWorld && !(connected && connected->body_))) return;

    b2Body& body = own->body_->Raw();
    // Box2D bodies carry no scale: an anchor of (1, 0) under a scale of 2 lies 2 units from the
    // body.
    const Vec2 worldAnchor = FromBox2d(body.GetWorldPoint(ToBox2d(anchor * Object().WorldScale())));
    joint_ = Make({isToWorld ? PhysicsWorld::Get().Ground() : connected->body_->Raw(), body, worldAnchor});
    WakeEnds(*joint_);
  }
  Tune(*joint_);
}

void Joint::BreakIfOverloaded() {
  // The step's impulse times the step rate is the force. Disabling runs OnDisable, which destroys
  // the joint and takes it off the list.
  if (joint_ && joint_->GetReactionForce(1 / Time::kFixedStep).Length() > breakForce) SetEnabled(false);
}

b2Joint* SpringJoint::Make(const Ends& ends) const {
  const Vec2 scale = connectedBody ? connectedBody->Object().WorldScale() : Vec2{1, 1};
  b2DistanceJointDef definition;
  definition.Initialize(&ends.connected, &ends.own, ends.connected.GetWorldPoint(ToBox2d(connectedAnchor * scale)),
                        ToBox2d(ends.worldAnchor));
  definition.length = distance.value_or(definition.length);
  // Limits this wide leave the length to the spring; equal ones would make a rigid rod.
  definition.minLength = 0;
  definition.maxLength = b2_maxFloat;
  return Create(definition, collideConnected);
}

// The stiffness depends on the masses, which change with the bodies' types.
void SpringJoint::Tune(b2Joint& joint) const {
  float stiffness = 0;
  float damping = 0;
  b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
  auto& spring = static_cast<b2DistanceJoint&>(joint);
  // Tune runs before each step, and waking each time would never let the pair sleep.
  if (stiffness != spring.GetStiffness()) WakeEnds(joint);
  spring.SetStiffness(stiffness);
  spring.SetDamping(damping);
}

b2Joint* HingeJoint::Make(const Ends& ends) const {
  b2RevoluteJointDef definition;
  definition.Initialize(&ends.connected, &ends.own, ToBox2d(ends.worldAnchor));
  return Create(definition, collideConnected);
}

void HingeJoint::Tune(b2Joint& joint) const {
  auto& hinge = static_cast<b2RevoluteJoint&>(joint);
  // The connected body is Box2D's first, so a positive speed turns this object's body
  // anticlockwise against it.
  hinge.EnableMotor(motorSpeed.has_value());
  hinge.SetMotorSpeed(motorSpeed.value_or(0) * kRadiansPerDegree);
  hinge.SetMaxMotorTorque(maxMotorTorque);
}

b2Joint* MotorJoint::Make(const Ends& ends) const {
  b2MotorJointDef definition;
  definition.Initialize(&ends.connected, &ends.own);
  return Create(definition, collideConnected);
}

void MotorJoint::Tune(b2Joint& joint) const {
  auto& motor = static_cast<b2MotorJoint&>(joint);
  // Initialize has stored the offsets of that moment, which hold until one is set. The linear one
  // is in the connected body's frame.
  if (linearOffset) motor.SetLinearOffset(ToBox2d(*linearOffset));
  if (angularOffset) motor.SetAngularOffset(*angularOffset * kRadiansPerDegree);
  motor.SetMaxForce(maxForce);
  motor.SetMaxTorque(maxTorque);
}

}  // namespace plumfall
