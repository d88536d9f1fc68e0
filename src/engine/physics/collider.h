#pragma once
// The shapes that collide, or as triggers only notice. They follow their object's placement and scale.

#include <memory>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

class b2Fixture;

namespace plumfall {

class Rigidbody;
class SimulatedBody;

// A convex outline, or with a radius a circle around its one point.
struct ColliderPiece {
  std::vector<Vec2> points;
  float radius = 0;

  friend bool operator==(const ColliderPiece&, const ColliderPiece&) = default;
};

// A collider belongs to the nearest Rigidbody on its object or above. Without one it acts as a kinematic body.
// SetEnabled switches it; scaled to nothing it touches nothing.
class Collider : public Component, public ContactEvents {
 public:
  ~Collider() override;

  [[nodiscard]] bool IsTrigger() const { return surface_.isTrigger; }
  Collider& SetTrigger(bool isTrigger = true);
  [[nodiscard]] Vec2 Offset() const { return offset_; }
  Collider& SetOffset(Vec2 offset);
  Collider& SetFriction(float friction);
  // From 0 to 1. The bouncier of two colliders decides.
  Collider& SetBounciness(float bounciness);

  [[nodiscard]] Rigidbody* Body() const;
  // In world units, also while it is switched off.
  [[nodiscard]] Rect Bounds() const;

 protected:
  Collider();
  Collider(const Collider& other);

  // The shape around the origin, sent through the map.
  [[nodiscard]] virtual std::vector<ColliderPiece> Pieces(const Affine& map) const = 0;
  void MarkStale();

 private:
  friend class BuoyancyEffector;
  friend class ContactQueue;
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class SimulatedBody;

  struct Surface {
    float friction = 0.4f;
    float bounciness = 0;
    bool isTrigger = false;
  };

  void OnEnable() override { MarkStale(); }
  void OnDisable() override;
  void OnMoved() override;

  // Brings the simulation up to date with the component.
  void Sync();
  [[nodiscard]] SimulatedBody& ChooseBody();
  void SetPieces(std::vector<ColliderPiece> pieces);
  void Detach();
  Collider& Resurface();

  Vec2 offset_;
  Surface surface_;
  bool stale_ = false;
  SimulatedBody* attachedTo_ = nullptr;
  std::unique_ptr<SimulatedBody> ownBody_;
  // In the body's space, one fixture to a piece.
  std::vector<ColliderPiece> pieces_;
  std::vector<b2Fixture*> fixtures_;
};

// Under an uneven scale it takes the larger one.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

  // Before scaling.
  [[nodiscard]] float Radius() const { return radius_; }

 private:
  [[nodiscard]] std::vector<ColliderPiece> Pieces(const Affine& map) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<CircleCollider>(*this); }

  float radius_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

  [[nodiscard]] Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  [[nodiscard]] std::vector<ColliderPiece> Pieces(const Affine& map) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<BoxCollider>(*this); }

  Vec2 size_;
};

// Any outline that does not cross itself, in either direction; it may be concave, like a cup.
class PolygonCollider final : public Collider {
 public:
  explicit PolygonCollider(const std::vector<Vec2>& outline);

 private:
  [[nodiscard]] std::vector<ColliderPiece> Pieces(const Affine& map) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<PolygonCollider>(*this); }

  std::vector<std::vector<Vec2>> convexParts_;
};

}  // namespace plumfall
