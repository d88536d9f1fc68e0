/*
 * Measures the line, then cuts it into one stretch or many dashes, each drawn as a stroke of its
 * own.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/stroke.h"

namespace plumfall {
namespace {

// Bounds the work of a frame when dashes are tiny and the line is long.
constexpr int kMostDashes = 1000;

// How far along the line each point lies.
std::vector<float> DistancesAlong(const std::vector<Vec2>& points) {
  // Starts with 0 even without points, so that back() is valid and the length is 0.
  std::vector<float> distances{0};
  for (size_t i = 1; i < points.size(); ++i) distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
  return distances;
}

}  // namespace

void LineRenderer::Draw(DrawList& list) const {
  if (useWorldSpace) list.SetTransform({});
  const std::vector<float> distances = DistancesAlong(points);
  const float length = distances.back();
  const auto drawBetween = [&](float from, float to) {
    std::vector<StrokePoint> stroke;
    for (size_t i = 1; i < points.size(); ++i) {
      const float start = std::max(from, distances[i - 1]);
      const float end = std::min(to, distances[i]);
      // Skips segments outside the stretch and those of no length, which also keeps the divisions
      // below from having a zero span.
      if (start >= end) continue;
      const auto pointAt = [&](float along) {
        const Vec2 position = Lerp(points[i - 1], points[i], InverseLerp(distances[i - 1], distances[i], along));
        return StrokePoint{position, width, colors.At(along / length)};
      };
      // Only the first segment adds its start; later ones begin where the last ended.
      if (stroke.empty()) stroke.push_back(pointAt(start));
      stroke.push_back(pointAt(end));
    }
    DrawStroke(list, std::move(stroke));
  };
  if (dashLength <= 0 || gapLength <= 0) return drawBetween(0, length);

  const float period = dashLength + gapLength;
  // The round ends count towards a dash's length; the shortest dash is a dot.
  const float cap = std::min(width / 2, dashLength * 0.49f);
  // Lands above minus one period and at most at 0, so a dash can slide in over the first point:
  // offset 5 with period 20 starts at -15.
  float start = dashOffset - period * std::ceil(dashOffset / period);
  for (int dash = 0; dash < kMostDashes && start < length; ++dash, start += period) {
    drawBetween(start + cap, start + dashLength - cap);
  }
}

}  // namespace plumfall
