#pragma once
// A body in the simulation, kept in step with its object's transform. Only the physics folder includes this.

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

class b2Body;

namespace plumfall {

class SimulatedBody {
 public:
  // The owner is null for the body that a lone collider makes for itself.
  SimulatedBody(GameObject& object, Rigidbody* owner, const BodySettings& settings);
  ~SimulatedBody();
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;

  [[nodiscard]] b2Body& Raw() const { return *body_; }
  [[nodiscard]] GameObject& Object() const { return object_; }
  [[nodiscard]] Rigidbody* Owner() const { return owner_; }

  void Configure(const BodySettings& settings);
  void Attach(Collider& collider) { colliders_.push_back(&collider); }
  void Detach(Collider& collider) { std::erase(colliders_, &collider); }
  // After its fixtures have changed.
  void Reshape();

  void NoteMoved();
  // Carries the transform's changes over to the simulation.
  void Sync();

  void BeginStep(int stepsLeftInFrame);
  void EndStep();

  [[nodiscard]] bool NeedsShowing() const { return needsShowing_; }
  // Writes the transform, that far between the last two steps.
  void Show(float stepFraction);

 private:
  struct Pose {
    Vec2 position;
    float radians = 0;

    Pose operator+(Pose other) const { return {position + other.position, radians + other.radians}; }
    Pose operator-(Pose other) const { return {position - other.position, radians - other.radians}; }
    Pose operator*(float factor) const { return {position * factor, radians * factor}; }
    friend bool operator==(Pose, Pose) = default;
  };

  // A kinematic body's way to where its transform was put. Between steps it stands at the goal, for queries to find.
  struct Journey {
    Pose reached;
    Pose goal;
    Pose ownVelocity;
    bool arrives = false;
  };

  [[nodiscard]] Pose TransformPose() const;
  [[nodiscard]] Pose SimulatedPose() const;
  void Place(Pose pose);
  void SetVelocities(Pose velocity);
  void RefreshMass();
  void WakeSurroundings();

  GameObject& object_;
  Rigidbody* owner_;
  b2Body* body_;
  float mass_ = 1;
  // How far its shapes extend from its origin.
  float reach_ = 0;
  std::vector<Collider*> colliders_;

  Pose beforeStep_;
  // What the transform held when the two last agreed.
  Pose shown_;
  std::optional<Journey> journey_;
  bool moved_ = false;
  bool needsShowing_ = false;
  // It took part in the last step with a shape, so something may be resting on it.
  bool isSolid_ = false;
};

}  // namespace plumfall
