#pragma once
// The base of what fills an object's rectangle in the interface, and can be hit by the pointer.

#include "engine/render/drawable.h"

namespace plumfall {

class Graphic : public Drawable {
 public:
  // The point is in the object's own space.
  [[nodiscard]] virtual bool IsHit(Vec2 localPoint) const { return Object().LocalRect().Contains(localPoint); }

  Color color = kWhite;
  // Whether the pointer lands on it, however transparent it is. Decoration lets the pointer through.
  bool raycastTarget = false;
};

// Catches the pointer and draws nothing: a blocker, or a larger area for a small button.
class HitArea final : public Graphic {
 public:
  explicit HitArea(float extraReach = 0) : reach(extraReach) { raycastTarget = true; }

  void Draw(DrawList&) const override {}
  [[nodiscard]] bool IsHit(Vec2 localPoint) const override {
    const Rect rect = Object().LocalRect();
    return Rect::Around(rect.Center(), rect.Size() + Vec2{reach, reach} * 2).Contains(localPoint);
  }

  // How far beyond the rectangle it catches; kEverywhere for the whole window.
  float reach;
  static constexpr float kEverywhere = 1e6f;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<HitArea>(*this); }
};

}  // namespace plumfall
