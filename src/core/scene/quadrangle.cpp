/*
 * Tests points against a four-cornered outline through segment crossings. IsContains sends four
 * very long segments out from the point, and each is checked against the edges, which Edges gives
 * as a closed loop.
 */
#include "core/scene/quadrangle.h"

#include <algorithm>
#include <limits>

namespace plumfall {
namespace {

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kRight{1, 0};
constexpr Color kOutlineColor{0, 1, 0, 1};

// The products are compared, not subtracted: for a ray either may be infinite.
bool TurnsLeft(Vec2 origin, Vec2 first, Vec2 second) {
  // The comparison is strict, so three points on one line count as not turning left.
  return (first.x - origin.x) * (second.y - origin.y) > (first.y - origin.y) * (second.x - origin.x);
}

}  // namespace

Quadrangle::Quadrangle(Vec2 center) : Quadrangle(center + kUp, center - kUp, center - kRight, center + kRight) {}

Quadrangle::Quadrangle(Vec2 upCorner, Vec2 downCorner, Vec2 leftCorner, Vec2 rightCorner)
    : up(upCorner), down(downCorner), left(leftCorner), right(rightCorner) {}

bool Quadrangle::LineSegmentsIntersect(Vec2 lineOneA, Vec2 lineOneB, Vec2 lineTwoA, Vec2 lineTwoB) {
  // Two segments cross when the ends of each lie on different sides of the other.
  return TurnsLeft(lineOneB, lineTwoA, lineTwoB) != TurnsLeft(lineOneA, lineTwoA, lineTwoB) &&
         TurnsLeft(lineOneA, lineOneB, lineTwoA) != TurnsLeft(lineOneA, lineOneB, lineTwoB);
}

std::array<std::pair<Vec2, Vec2>, 4> Quadrangle::Edges() const {
  return {{{right, up}, {up, left}, {left, down}, {down, right}}};
}

bool Quadrangle::CheckLineIntersectWithShape(Vec2 pointOne, Vec2 pointTwo) const {
  return std::ranges::any_of(
      Edges(), [&](const auto& edge) { return LineSegmentsIntersect(edge.first, edge.second, pointOne, pointTwo); });
}

bool Quadrangle::IsContains(Vec2 position) const {
  return std::ranges::all_of(std::array{kUp, kRight, -kUp, -kRight}, [&](Vec2 direction) {
    // The largest float is used because infinity times the direction's zero would give NaN. With
    // corners 1 unit from the origin, (0.2, 0.3) is inside, while the upward ray from (0.5, 0.6)
    // starts above the edge and crosses nothing.
    return CheckLineIntersectWithShape(position, position + direction * std::numeric_limits<float>::max());
  });
}

void QuadrangleBounds::DrawDebugShapes(const std::function<void(Vec2, Vec2, Color)>& drawLine) const {
  for (const auto& [from, to] : quadrangle.Edges()) drawLine(to, from, kOutlineColor);
}

}  // namespace plumfall
