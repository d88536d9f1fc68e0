/*
 * Turns a closed ring of curve points into a filled mesh with an optional line along its top. Draw
 * flattens the curves into one outline, colours its points by height, cuts it into triangles and
 * then strokes the stretches that face up. Both the cutting and the choice of stretches rely on
 * Flatten handing over an anticlockwise outline.
 */
#include "engine/render/effects/spline_renderer.h"

#include <numeric>

#include "engine/render/draw_list.h"
#include "engine/render/effects/stroke.h"

namespace plumfall {
namespace {

constexpr int kStepsPerCurve = 6;
// The cosine of the steepest slope that still counts as surface.
constexpr float kLeastLevelness = 0.2f;

// Straight pieces, running anticlockwise.
std::vector<Vec2> Flatten(const std::vector<SplinePoint>& points) {
  std::vector<Vec2> outline;
  for (size_t i = 0; i < points.size(); ++i) {
    const SplinePoint& from = points[i];
    const SplinePoint& to = points[(i + 1) % points.size()];
    const Vec2 pull = from.position + from.rightTangent;
    const Vec2 push = to.position + to.leftTangent;
    // Two corners are joined by a single straight piece. No step lands on t = 1, because the next
    // curve starts with that point.
    const int steps = from.rightTangent == Vec2{} && to.leftTangent == Vec2{} ? 1 : kStepsPerCurve;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec2 middle = Lerp(pull, push, t);
      outline.push_back(
          Lerp(Lerp(Lerp(from.position, pull, t), middle, t), Lerp(middle, Lerp(push, to.position, t), t), t));
    }
  }
  // Twice the signed area, negative for a clockwise outline.
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts off one convex corner after another, each with no other point inside it.
std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::vector<int> indices;
  const auto turn = [&](int a, int b, int c) { return Cross(outline[b] - outline[a], outline[c] - outline[a]); };
  size_t at = 0;
  // A whole round of refusals without a cut ends the loop, so it stops on any outline.
  for (size_t refused = 0; ring.size() >= 3 && refused < ring.size();) {
    at %= ring.size();
    const int a = ring[(at + ring.size() - 1) % ring.size()];
    const int b = ring[at];
    const int c = ring[(at + 1) % ring.size()];
    // The strict tests keep a, b and c themselves, which give a turn of 0, from counting as
    // inside.
    const auto isInside = [&](int p) { return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) > 0; };
    if (turn(a, b, c) < 0 || std::ranges::any_of(ring, isInside)) {
      ++refused;
      ++at;
      continue;
    }
    indices.insert(indices.end(), {a, b, c});
    ring.erase(ring.begin() + static_cast<ptrdiff_t>(at));
    refused = 0;
  }
  return indices;
}

void DrawSurface(DrawList& list, std::vector<Vec2> outline, float width, Color color) {
  // No stretch of surface passes through the lowest point, so none is split by starting there.
  std::ranges::rotate(outline, std::ranges::min_element(outline, {}, &Vec2::y));
  std::vector<StrokePoint> stretch;
  for (size_t i = 0; i < outline.size(); ++i) {
    stretch.push_back({outline[i], width, color});
    // Anticlockwise, the upper side runs from right to left. A piece going 1 left and 5 up gives 1
    // / 5.1 = 0.196, just too steep, and ends the stretch.
    const bool facesUp = i + 1 < outline.size() && (outline[i] - outline[i + 1]).Normalized().x > kLeastLevelness;
    if (!facesUp) DrawStroke(list, std::exchange(stretch, {}));
  }
}

}  // namespace

void SplineRenderer::Smooth(int index, float reach) {
  const int count = static_cast<int>(points.size());
  if (index < 0 || index >= count) return;
  SplinePoint& point = points[index];
  const Vec2 back = points[PositiveModulo(index - 1, count)].position - point.position;
  const Vec2 ahead = points[(index + 1) % count].position - point.position;
  // Unit vectors weigh both neighbours alike, however far away. With back (-3, 0) and ahead (0, 6)
  // the direction is (0.71, 0.71), and at a reach of 1/3 the tangents are 1 and 2 long.
  const Vec2 direction = (ahead.Normalized() - back.Normalized()).Normalized();
  point.leftTangent = -direction * back.Length() * reach;
  point.rightTangent = direction * ahead.Length() * reach;
}

void SplineRenderer::Draw(DrawList& list) const {
  const std::vector<Vec2> outline = Flatten(points);
  // Also keeps minmax from an empty range.
  if (outline.size() < 3) return;
  const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Vec2::y);
  std::vector<Vertex> vertices;
  for (const Vec2 point : outline) {
    vertices.push_back({point, Lerp(bottomColor, topColor, InverseLerp(lowest.y, highest.y, point.y))});
  }
  list.AddMesh(vertices, Triangulate(outline));
  if (surfaceWidth > 0) DrawSurface(list, outline, surfaceWidth, surfaceColor);
}

}  // namespace plumfall
