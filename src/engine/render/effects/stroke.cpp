#include "engine/render/effects/stroke.h"

#include "engine/render/draw_list.h"

namespace plumfall {
namespace {

// Across the stroke: a fading fringe, the solid core, and the other fringe.
constexpr int kVerticesAcross = 4;
constexpr float kCapAngles[] = {25, 50, 72, 88};
// A sharp corner reaches out no more than this many half-widths.
constexpr float kLongestMiter = 2;

Vec2 Perpendicular(Vec2 direction) { return {-direction.y, direction.x}; }

class StrokeMesh {
 public:
  explicit StrokeMesh(float pixel) : pixel_(pixel) {}

  // The side is how far the edge lies from the middle for a half-width of 1.
  void AddRib(Vec2 middle, Vec2 side, float width, Color color) {
    // Thinner than a pixel, a stroke gets fainter instead.
    const Color core = color.WithAlpha(color.a * std::min(width / pixel_, 1.0f));
    const Vec2 inner = side * (std::max(width - pixel_, 0.0f) / 2);
    const Vec2 outer = inner + side * pixel_;
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back({middle - outer, core.WithAlpha(0)});
    vertices_.push_back({middle - inner, core});
    vertices_.push_back({middle + inner, core});
    vertices_.push_back({middle + outer, core.WithAlpha(0)});
    if (first == 0) return;
    for (int here = first; here < first + kVerticesAcross - 1; ++here) {
      const int before = here - kVerticesAcross;
      indices_.insert(indices_.end(), {before, before + 1, here + 1, before, here + 1, here});
    }
  }

  // A rib of a round end; a negative angle lies before the point, a positive one after it.
  void AddCapRib(const StrokePoint& end, Vec2 direction, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    AddRib(end.position + direction * (turn.y * end.width / 2), Perpendicular(direction), end.width * turn.x,
           end.color);
  }

  void Draw(DrawList& list) const { list.AddMesh(vertices_, indices_); }

 private:
  float pixel_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace

void DrawStroke(DrawList& list, std::vector<StrokePoint> points) {
  const auto repeats = std::ranges::unique(points, {}, &StrokePoint::position);
  points.erase(repeats.begin(), repeats.end());
  if (points.size() < 2 || list.PixelsPerUnit() <= 0) return;

  const size_t last = points.size() - 1;
  const auto directionFrom = [&](size_t i) { return (points[i + 1].position - points[i].position).Normalized(); };
  StrokeMesh mesh(1 / list.PixelsPerUnit());
  for (auto angle = std::rbegin(kCapAngles); angle != std::rend(kCapAngles); ++angle) {
    mesh.AddCapRib(points.front(), directionFrom(0), -*angle);
  }
  for (size_t i = 0; i <= last; ++i) {
    const Vec2 arriving = directionFrom(i > 0 ? i - 1 : 0);
    const Vec2 through = (arriving + directionFrom(std::min(i, last - 1))).Normalized();
    const Vec2 side = Perpendicular(through) / std::max(Dot(through, arriving), 1 / kLongestMiter);
    mesh.AddRib(points[i].position, side, points[i].width, points[i].color);
  }
  for (const float angle : kCapAngles) mesh.AddCapRib(points.back(), directionFrom(last - 1), angle);
  mesh.Draw(list);
}

}  // namespace plumfall
