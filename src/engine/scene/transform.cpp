/*
 * Works out where a rectangle lies from its parent, its anchors and its local values. Resolve
 * caches the world matrix and the size together and asks the parent for its own first, so a change
 * must invalidate everything below it. The world setters convert to local values, using only the
 * parent's side.
 */
#include "engine/scene/transform.h"

namespace plumfall {

void Transform::SetPosition(Vec2 position) { SetAnchoredPosition(AnchoredPositionFor(position)); }

float Transform::Rotation() const { return ParentRotation() + local_.rotation; }

void Transform::SetRotation(float degrees) { SetLocalRotation(degrees - ParentRotation()); }

void Transform::SetPositionAndRotation(Vec2 position, float degrees) {
  // Both fields are written directly, so that one notification covers them; it is sent even if
  // neither value changed.
  local_.anchoredPosition = AnchoredPositionFor(position);
  local_.rotation = degrees - ParentRotation();
  OnPlacementChanged();
}

Vec2 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * local_.scale : local_.scale; }

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Change(local_.anchorMin, min);
  Change(local_.anchorMax, max);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // With a centred pivot, offsets of (10, 20) and (-10, -20) give a size delta of (-20, -40) and
  // an anchored position of (0, 0).
  SetAnchoredPosition(min + (max - min) * local_.pivot);
}

Rect Transform::LocalRect() const {
  const Vec2 min = -Size() * local_.pivot;
  return {min, min + Size()};
}

void Transform::CopyPlacement(const Transform& other) {
  local_ = other.local_;
  OnPlacementChanged();
}

void Transform::AttachTo(const Transform* parent, bool keepWorldPlacement) {
  if (!keepWorldPlacement) {
    parent_ = parent;
    OnPlacementChanged();
    return;
  }

  // These depend on the old parent, so they are read before parent_ changes.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  const Vec2 size = Size();
  parent_ = parent;
  // No local scale can make up for a parent of scale 0, so the object then keeps its own.
  const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
  if (parentScale.x != 0 && parentScale.y != 0) local_.scale = {scale.x / parentScale.x, scale.y / parentScale.y};
  local_.sizeDelta = size - AnchorSpan();
  // This also sends the notification for the scale and size written above.
  SetPositionAndRotation(position, rotation);
}

const Transform::Resolved& Transform::Resolve() const {
  if (isResolved_) return resolved_;
  const Vec2 size = AnchorSpan() + local_.sizeDelta;
  Affine local = Affine::From(LocalPosition(), local_.rotation, local_.scale);
  if (pressScale_ != 1) {
    // The shift keeps the middle in place: for a width of 100, a pivot at 0 and a press scale of
    // 0.9, the middle is 50, the shift 5, and 5 + 50 * 0.9 is 50 again.
    const Vec2 middle = size * (Vec2{0.5f, 0.5f} - local_.pivot);
    local = local * Affine::From(middle * (1 - pressScale_), 0, {pressScale_, pressScale_});
  }
  resolved_ = {parent_ ? parent_->LocalToWorld() * local : local, size};
  isResolved_ = true;
  return resolved_;
}

Vec2 Transform::AnchorPoint() const {
  if (!parent_) return {};
  return parent_->LocalRect().At(local_.anchorMin + (local_.anchorMax - local_.anchorMin) * local_.pivot);
}

Vec2 Transform::AnchorSpan() const {
  return parent_ ? parent_->Size() * (local_.anchorMax - local_.anchorMin) : Vec2{};
}

Vec2 Transform::AnchoredPositionFor(Vec2 worldPosition) const {
  return (parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition) - AnchorPoint();
}

}  // namespace plumfall
