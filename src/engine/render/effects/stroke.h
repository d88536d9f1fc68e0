#pragma once
// A smooth-edged band through points, with round ends: what lines, trails and edges are drawn with.

#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace plumfall {

class DrawList;

struct StrokePoint {
  Vec2 position;
  float width = 0;
  Color color;
};

void DrawStroke(DrawList& list, std::vector<StrokePoint> points);

}  // namespace plumfall
