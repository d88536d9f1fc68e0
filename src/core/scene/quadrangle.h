#pragma once
// A four-cornered outline that can tell whether a point lies inside it.

#include <array>
#include <functional>
#include <utility>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace plumfall {

struct Quadrangle {
  Quadrangle() = default;
  // A square standing on a corner, its corners 1 unit from the centre.
  explicit Quadrangle(Vec2 center);
  Quadrangle(Vec2 upCorner, Vec2 downCorner, Vec2 leftCorner, Vec2 rightCorner);

  [[nodiscard]] static bool LineSegmentsIntersect(Vec2 lineOneA, Vec2 lineOneB, Vec2 lineTwoA, Vec2 lineTwoB);

  [[nodiscard]] std::array<std::pair<Vec2, Vec2>, 4> Edges() const;
  [[nodiscard]] bool CheckLineIntersectWithShape(Vec2 pointOne, Vec2 pointTwo) const;
  // True when the rays from the point along both axes, both ways, all cross the outline.
  [[nodiscard]] bool IsContains(Vec2 position) const;
  // An outline never counts as touching a box.
  [[nodiscard]] bool IsIntersect(const Rect& /*bounds*/) const { return false; }

  Vec2 up;
  Vec2 down;
  Vec2 left;
  Vec2 right;
};

class QuadrangleBounds : public Component {
 public:
  // Puts the outline around the object's position.
  void Reset() { quadrangle = Quadrangle(Object().Position()); }
  void DrawDebugShapes(const std::function<void(Vec2 from, Vec2 to, Color)>& drawLine) const;

  Quadrangle quadrangle;
};

}  // namespace plumfall
