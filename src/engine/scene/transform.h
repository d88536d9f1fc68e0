#pragma once
// Where an object is: one transform for the world and the interface, for drawing and for input.

#include "base/math.h"

namespace plumfall {

// Every object has a rectangle, pinned to its parent's by two anchors (fractions of the parent's size, y up), and is
// placed by its pivot. World objects leave all that alone: with no sizes, the anchored position is the local one.
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // The pivot, in the parent's space.
  [[nodiscard]] Vec2 LocalPosition() const { return AnchorPoint() + local_.anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  [[nodiscard]] float LocalRotation() const { return local_.rotation; }
  void SetLocalRotation(float degrees) { Change(local_.rotation, degrees); }
  [[nodiscard]] Vec2 LocalScale() const { return local_.scale; }
  void SetLocalScale(Vec2 scale) { Change(local_.scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  // A further scale about the middle of the rectangle, for a button's reaction: it never disturbs the local scale.
  void SetPressScale(float scale) { Change(pressScale_, scale); }

  // In world units, or in canvas units under a canvas.
  [[nodiscard]] Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  [[nodiscard]] float Rotation() const;
  void SetRotation(float degrees);
  void SetPositionAndRotation(Vec2 position, float degrees);
  [[nodiscard]] Vec2 WorldScale() const;

  [[nodiscard]] Vec2 AnchorMin() const { return local_.anchorMin; }
  [[nodiscard]] Vec2 AnchorMax() const { return local_.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  [[nodiscard]] Vec2 Pivot() const { return local_.pivot; }
  void SetPivot(Vec2 pivot) { Change(local_.pivot, pivot); }
  // The pivot's offset from the anchors.
  [[nodiscard]] Vec2 AnchoredPosition() const { return local_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Change(local_.anchoredPosition, position); }
  // How much larger the rectangle is than the span between its anchors.
  [[nodiscard]] Vec2 SizeDelta() const { return local_.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta) { Change(local_.sizeDelta, sizeDelta); }
  [[nodiscard]] Vec2 Size() const { return Resolve().size; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // The bottom-left corner's offset from the lower anchor, and the top-right corner's from the upper one.
  [[nodiscard]] Vec2 OffsetMin() const { return local_.anchoredPosition - local_.sizeDelta * local_.pivot; }
  [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + local_.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // The rectangle in the object's own space, whose origin is the pivot.
  [[nodiscard]] Rect LocalRect() const;
  [[nodiscard]] Rect WorldRect() const { return LocalToWorld().MapBounds(LocalRect()); }

  [[nodiscard]] const Affine& LocalToWorld() const { return Resolve().localToWorld; }
  [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().MapPoint(local); }
  [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().MapPoint(world); }

  // Takes over every local value of the other transform.
  void CopyPlacement(const Transform& other);

 protected:
  Transform() = default;
  ~Transform() = default;

  // Called after any local value has changed. It must invalidate this transform and all below it.
  virtual void OnPlacementChanged() = 0;
  void Invalidate() { isResolved_ = false; }
  void AttachTo(const Transform* parent, bool keepWorldPlacement);

 private:
  struct Placement {
    Vec2 anchoredPosition;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
  };

  struct Resolved {
    Affine localToWorld;
    Vec2 size;
  };

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    OnPlacementChanged();
  }

  const Resolved& Resolve() const;
  [[nodiscard]] Vec2 AnchorPoint() const;
  [[nodiscard]] Vec2 AnchorSpan() const;
  [[nodiscard]] Vec2 AnchoredPositionFor(Vec2 worldPosition) const;
  [[nodiscard]] float ParentRotation() const { return parent_ ? parent_->Rotation() : 0; }

  const Transform* parent_ = nullptr;
  Placement local_;
  float pressScale_ = 1;
  mutable Resolved resolved_;
  mutable bool isResolved_ = false;
};

}  // namespace plumfall
