/*
 * Draws the veil as one mesh of three ovals around a common centre: transparent at the hole, full
 * colour past a soft edge, and the same colour out to kReach.
 */
#include "game/ui/tutorial/spotlight.h"

#include <array>
#include <vector>

#include "engine/render/draw_list.h"

namespace plumfall {
namespace {

constexpr int kSpokes = 48;
constexpr float kSoftEdge = 90;
// Beyond any window's corner.
constexpr float kReach = 7000;

}  // namespace

void Spotlight::Draw(DrawList& list) const {
  struct Ring {
    Vec2 radii;
    Color color;
  };
  const Vec2 hole = Object().Size() / 2;
  // The opening scales both inner ovals, the soft edge included, so at 0 they shrink to a point
  // and the veil is closed.
  const std::array<Ring, 3> rings = {{{hole * opening, color.WithAlpha(0)},
                                      {(hole + Vec2{kSoftEdge, kSoftEdge}) * opening, color},
                                      {{kReach, kReach}, color}}};
  constexpr int kRings = rings.size();

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    const Vec2 direction = DirectionOf(360.0f * static_cast<float>(spoke) / kSpokes);
    for (const Ring& ring : rings) vertices.push_back({direction * ring.radii, ring.color, {}});
    for (int band = 0; band + 1 < kRings; ++band) {
      const int here = spoke * kRings + band;
      // Wraps round to join the last spoke to the first: at spoke 47 and band 0, here is 141 and
      // next is 0.
      const int next = (spoke + 1) % kSpokes * kRings + band;
      indices.insert(indices.end(), {here, here + 1, next + 1, next + 1, next, here});
    }
  }
  list.AddMesh(vertices, indices);
}

}  // namespace plumfall
