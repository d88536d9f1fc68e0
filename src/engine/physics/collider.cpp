/*
 * Turns colliders into Box2D fixtures and keeps these in step with their objects. A change only
 * marks the collider stale and queues it with the physics world; Sync later chooses the body,
 * works out the pieces in that body's space and rewrites the fixtures if the pieces differ. Each
 * kind of collider supplies its shape through Pieces, which serves both the fixtures and the world
 * bounds.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/convex_parts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulated_body.h"

namespace plumfall {
namespace {

// Box2D cannot solve for smaller shapes than these.
constexpr float kLeastRadius = 0.005f;
constexpr float kLeastArea = 1e-5f;

bool IsTooSmall(const ColliderPiece& piece) {
  // A single point means a circle. The area is signed, so this relies on MapOutline to keep
  // polygons counter-clockwise; a clockwise one would be dropped.
  return piece.points.size() == 1 ? piece.radius < kLeastRadius : SignedArea(piece.points) < kLeastArea;
}

ColliderPiece MapOutline(Outline outline, const Affine& map) {
  for (Vec2& point : outline) point = map.MapPoint(point);
  // A mirror turns the outline clockwise.
  if (Cross(map.xAxis, map.yAxis) < 0) std::ranges::reverse(outline);
  return {std::move(outline)};
}

// A body has a place and a rotation but no scale, so its object's scale goes into the shapes. Built from local values
// alone, the map stays exactly the same while the body moves.
Affine ToBodySpace(const GameObject& object, const GameObject& bodyObject) {
  if (&object == &bodyObject) return Affine::From({}, 0, object.WorldScale());
  // The body's object must be this one or an ancestor, or the climb would run past the root.
  return ToBodySpace(*object.Parent(), bodyObject) *
         Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

void WriteShape(const ColliderPiece& piece, b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) {
    static_cast<b2CircleShape&>(shape).m_p = ToBox2d(piece.points.front());
    shape.m_radius = piece.radius;
    return;
  }

  // By hand, since b2PolygonShape::Set welds the corners of a small polygon and then aborts.
  auto& polygon = static_cast<b2PolygonShape&>(shape);
  const size_t count = piece.points.size();
  polygon.m_count = static_cast<int32>(count);
  Vec2 sum;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 edge = (piece.points[(i + 1) % count] - piece.points[i]).Normalized();
    polygon.m_vertices[i] = ToBox2d(piece.points[i]);
    // This points outwards only for a counter-clockwise outline: the bottom edge, running along
    // (1, 0), gets (0, -1).
    polygon.m_normals[i] = {edge.y, -edge.x};
    sum += piece.points[i];
  }
  polygon.m_centroid = ToBox2d(sum / static_cast<float>(count));
}

}  // namespace

Collider::Collider() = default;

// Fixtures, body and contacts stay with the original, so a copy starts unattached and builds its
// own.
Collider::Collider(const Collider& other)
    : Component(other), ContactEvents(), offset_(other.offset_), surface_(other.surface_) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
  surface_.isTrigger = isTrigger;
  return Resurface();
}

Collider& Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  MarkStale();
  return *this;
}

Collider& Collider::SetFriction(float friction) {
  surface_.friction = friction;
  return Resurface();
}

Collider& Collider::SetBounciness(float bounciness) {
  surface_.bounciness = bounciness;
  return Resurface();
}

Rigidbody* Collider::Body() const { return Object().GetInParents<Rigidbody>(); }

Rect Collider::Bounds() const {
  // The offset is in the object's own space, so it is scaled and turned too: (1, 0) on an object
  // scaled by 2 lies 2 units away.
  const Affine map = Object().LocalToWorld() * Affine{.origin = offset_};
  std::optional<Rect> bounds;
  for (const ColliderPiece& piece : Pieces(map)) {
    const Vec2 margin{piece.radius, piece.radius};
    for (const Vec2 point : piece.points) {
      // A circle has just its centre here, and the radius does the rest: centre (2, 3) and radius
      // 1 span (1, 2) to (3, 4).
      bounds = bounds.value_or(Rect{point, point}).Including(point - margin).Including(point + margin);
    }
  }
  return bounds.value_or(Rect{map.origin, map.origin});
}

void Collider::MarkStale() {
  // The flag keeps a collider from being queued twice, however often it changes before Sync. An
  // inactive one is not queued at all.
  if (IsActiveAndEnabled() && !std::exchange(stale_, true)) PhysicsWorld::Get().staleColliders.push_back(this);
}

void Collider::OnDisable() {
  Detach();
  // This must follow Detach, which may still have fixtures to destroy on this very body.
  ownBody_.reset();
}

void Collider::OnMoved() {
  if (ownBody_) ownBody_->NoteMoved();
  // A body that the simulation moves takes its colliders along as they are.
  if (!PhysicsWorld::Get().writer) MarkStale();
}

void Collider::Sync() {
  // Cleared even for a collider that has since been disabled, or it could never be queued again.
  stale_ = false;
  if (!IsActiveAndEnabled()) return;

  SimulatedBody& body = ChooseBody();
  if (&body != attachedTo_) {
    Detach();
    // A Rigidbody has taken over, so the collider's own body is no longer needed.
    if (&body != ownBody_.get()) ownBody_.reset();
    attachedTo_ = &body;
    body.Attach(*this);
  }
  std::vector<ColliderPiece> pieces = Pieces(ToBodySpace(Object(), body.Object()) * Affine{.origin = offset_});
  std::erase_if(pieces, IsTooSmall);
  // A plain move leaves the pieces equal, so fixtures and contacts survive it. After a change of
  // body the old pieces are empty, so any real shape is built anew.
  if (pieces != pieces_) SetPieces(std::move(pieces));
}

SimulatedBody& Collider::ChooseBody() {
  // A Rigidbody without a simulated body is passed over. The collider then carries itself on a
  // kinematic body, which forces and collisions do not push.
  if (const Rigidbody* body = Body(); body && body->body_) return *body->body_;
  if (!ownBody_) ownBody_ = std::make_unique<SimulatedBody>(Object(), nullptr, BodySettings{BodyType::Kinematic});
  return *ownBody_;
}

// Fixtures are changed in place, so that a growing collider keeps its contacts.
void Collider::SetPieces(std::vector<ColliderPiece> pieces) {
  pieces_ = std::move(pieces);
  b2Body& body = attachedTo_->Raw();
  // The surplus goes from the back, so that fixture and piece keep the same index: going from 5
  // pieces to 3 destroys the last two and rewrites the first three.
  for (; fixtures_.size() > pieces_.size(); fixtures_.pop_back()) body.DestroyFixture(fixtures_.back());
  // The existing shape decides how a piece is written, so a collider must keep to one kind of
  // piece, circle or polygon, for life.
  for (size_t i = 0; i < fixtures_.size(); ++i) WriteShape(pieces_[i], *fixtures_[i]->GetShape());

  while (fixtures_.size() < pieces_.size()) {
    const ColliderPiece& piece = pieces_[fixtures_.size()];
    // Locals will do, since Box2D clones the shape when it creates the fixture.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = piece.points.size() == 1 ? static_cast<b2Shape&>(circle) : polygon;
    WriteShape(piece, shape);

    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = surface_.friction;
    definition.restitution = surface_.bounciness;
    definition.isSensor = surface_.isTrigger;
    // A bare pointer back to the collider, so the fixture must not outlive it.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(body.CreateFixture(&definition));
  }
  attachedTo_->Reshape();
}

void Collider::Detach() {
  if (!attachedTo_) return;
  // The fixtures go while the body is still known, because SetPieces reaches it through
  // attachedTo_.
  SetPieces({});
  std::exchange(attachedTo_, nullptr)->Detach(*this);
}

// A contact copies its surfaces when it is made, so the fixtures must be made anew.
Collider& Collider::Resurface() {
  // Detaching empties the pieces, which makes the next Sync build new fixtures with the new
  // surface. Until then the collider touches nothing.
  Detach();
  MarkStale();
  return *this;
}

std::vector<ColliderPiece> CircleCollider::Pieces(const Affine& map) const {
  // A circle cannot become an ellipse, so the larger scale wins: radius 1 under a scale of (2, 3)
  // becomes 3.
  return {{{map.origin}, radius_ * std::max(map.xAxis.Length(), map.yAxis.Length())}};
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  MarkStale();
}

std::vector<ColliderPiece> BoxCollider::Pieces(const Affine& map) const {
  const Vec2 half = size_ / 2;
  // Counter-clockwise from the lower left, as the normals require.
  return {MapOutline({-half, {half.x, -half.y}, half, {-half.x, half.y}}, map)};
}

PolygonCollider::PolygonCollider(const std::vector<Vec2>& outline)
    : convexParts_(ConvexParts(outline, b2_maxPolygonVertices)) {}

std::vector<ColliderPiece> PolygonCollider::Pieces(const Affine& map) const {
  std::vector<ColliderPiece> pieces;
  for (const Outline& part : convexParts_) pieces.push_back(MapOutline(part, map));
  return pieces;
}

}  // namespace plumfall
