#pragma once
// A solid or dashed line through points, with round ends.

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effects/gradient.h"

namespace plumfall {

class LineRenderer : public Drawable {
 public:
  void Draw(DrawList& list) const override;

  std::vector<Vec2> points;
  // Off, the points and lengths are in the object's own space.
  bool useWorldSpace = true;
  float width = 0.1f;
  // From the first point to the last.
  Gradient colors;
  // The line is solid unless both are above zero. Dashes are counted from the first point.
  float dashLength = 0;
  float gapLength = 0;
  // Slides the dashes towards the last point.
  float dashOffset = 0;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<LineRenderer>(*this); }
};

}  // namespace plumfall
