/*
 * Splits an outline into triangles by clipping ears, then merges them into larger convex parts.
 * ConvexParts first makes the outline anticlockwise, because the turn tests take the left side as
 * the inside. Each triangle then joins the first part that stays convex and within the corner
 * limit, or starts a new one.
 */
#include "engine/physics/convex_parts.h"

#include <algorithm>
#include <optional>

namespace plumfall {
namespace {

Vec2 Corner(const Outline& outline, size_t index) { return outline[index % outline.size()]; }

// Positive for a left turn.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

Outline TriangleFrom(const Outline& outline, size_t index) {
  return {Corner(outline, index), Corner(outline, index + 1), Corner(outline, index + 2)};
}

bool IsConvex(const Outline& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    if (Turn(Corner(outline, i), Corner(outline, i + 1), Corner(outline, i + 2)) <= 0) return false;
  }
  return true;
}

bool IsEar(const Outline& triangle, const Outline& outline) {
  const auto isInside = [&](Vec2 point) {
    // Points on an edge count as inside; the triangle's own corners are left out by value.
    return std::ranges::count(triangle, point) == 0 && Turn(triangle[0], triangle[1], point) >= 0 &&
           Turn(triangle[1], triangle[2], point) >= 0 && Turn(triangle[2], triangle[0], point) >= 0;
  };
  return Turn(triangle[0], triangle[1], triangle[2]) >= 0 && std::ranges::none_of(outline, isInside);
}

std::vector<Outline> Triangulate(Outline outline) {
  std::vector<Outline> triangles;
  for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    const Outline triangle = TriangleFrom(outline, i++);
    if (!IsEar(triangle, outline)) continue;
    if (IsConvex(triangle)) triangles.push_back(triangle);
    // After i++ the index names the ear's tip. With 4 corners and i at 3 the triangle is 3, 0, 1,
    // and 4 % 4 removes corner 0. A flat ear loses its tip too, but adds no triangle.
    outline.erase(outline.begin() + static_cast<ptrdiff_t>(i % outline.size()));
    i = 0;
  }
  return triangles;
}

// Nothing when the two share no edge.
std::optional<Outline> Joined(const Outline& a, const Outline& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Both run anticlockwise, so they pass a shared edge in opposite directions. Triangles 0, 1,
      // 2 and 0, 2, 3 of a square join as 0, 1, 2, 3.
      if (a[i] != Corner(b, j + 1) || Corner(a, i + 1) != b[j]) continue;
      Outline joined;
      for (size_t k = 1; k < a.size(); ++k) joined.push_back(Corner(a, i + k));
      for (size_t k = 1; k < b.size(); ++k) joined.push_back(Corner(b, j + k));
      return joined;
    }
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(const Outline& outline) {
  float twice = 0;
  // The triangles fan out from corner 0, and those that turn right subtract. A unit square gives 1
  // + 1, halved to 1.
  for (size_t i = 1; i + 1 < outline.size(); ++i) twice += Turn(outline[0], outline[i], outline[i + 1]);
  return twice / 2;
}

std::vector<Outline> ConvexParts(Outline outline, size_t mostCorners) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  std::vector<Outline> parts;
  for (const Outline& triangle : Triangulate(std::move(outline))) {
    const auto absorbs = [&](Outline& part) {
      const auto joined = Joined(part, triangle);
      if (!joined || joined->size() > mostCorners || !IsConvex(*joined)) return false;
      part = *joined;
      return true;
    };
    if (std::ranges::none_of(parts, absorbs)) parts.push_back(triangle);
  }
  return parts;
}

}  // namespace plumfall
