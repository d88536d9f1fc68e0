#pragma once
// A closed outline of curves, filled and edged: the water.

#include <vector>

#include "engine/render/drawable.h"

namespace plumfall {

// The tangents are offsets from the position, towards the point before and the point after. Zero makes a corner.
struct SplinePoint {
  Vec2 position;
  Vec2 leftTangent;
  Vec2 rightTangent;
};

class SplineRenderer : public Drawable {
 public:
  // Gives a point tangents that carry the curve evenly through it, each reaching that fraction of the way to its
  // neighbour. An index without a point is ignored.
  void Smooth(int index, float reach = 1.0f / 3);

  void Draw(DrawList& list) const override;

  // In the object's own space. The outline must not cross itself.
  std::vector<SplinePoint> points;
  Color topColor = kWhite;
  Color bottomColor = kWhite;
  // A line along the parts of the outline that face up.
  float surfaceWidth = 0;
  Color surfaceColor = kWhite;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<SplineRenderer>(*this); }
};

}  // namespace plumfall
