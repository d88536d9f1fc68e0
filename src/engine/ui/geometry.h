#pragma once
// The small vocabulary of placing things in the interface: anchor presets, margins and axes.

#include "base/math.h"

namespace plumfall {

// Points of a rectangle, as fractions of its size: for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// Distances inward from the four edges: one for all, two for the sides and the ends, or left, top, right, bottom.
struct Margins {
  constexpr Margins(float all = 0) : Margins(all, all) {}
  constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
  constexpr Margins(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  [[nodiscard]] constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  [[nodiscard]] constexpr Rect Inside(const Rect& rect) const {
    return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
  }

  float left;
  float top;
  float right;
  float bottom;
};

enum class Axis { Horizontal, Vertical };

[[nodiscard]] constexpr Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
[[nodiscard]] constexpr float Along(Axis axis, Vec2 vector) { return axis == Axis::Horizontal ? vector.x : vector.y; }
[[nodiscard]] constexpr Vec2 OnAxis(Axis axis, float along, float across) {
  return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}
// The way in which rows and columns are read: rightward and downward.
[[nodiscard]] constexpr Vec2 ReadingDirection(Axis axis) { return axis == Axis::Horizontal ? Vec2{1, 0} : Vec2{0, -1}; }

}  // namespace plumfall
