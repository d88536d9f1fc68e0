#pragma once
// Cuts an outline into the convex polygons that the simulation needs.

#include <vector>

#include "base/math.h"

namespace plumfall {

using Outline = std::vector<Vec2>;

// Positive for an anticlockwise outline.
[[nodiscard]] float SignedArea(const Outline& outline);

// Anticlockwise parts with at most that many corners each. The outline must not cross itself.
[[nodiscard]] std::vector<Outline> ConvexParts(Outline outline, size_t mostCorners);

}  // namespace plumfall
