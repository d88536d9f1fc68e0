/*
 * Keeps colour stops sorted by position and blends between the two around the position asked for.
 */
#include "engine/render/effects/gradient.h"

#include <algorithm>

#include "base/math.h"

namespace plumfall {

Gradient::Gradient(std::initializer_list<Color> colors) {
  // Three colours land at 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single
  // colour.
  const float step = 1.0f / std::max<float>(std::ssize(colors) - 1, 1);
  for (const Color color : colors) stops_.push_back({step * stops_.size(), color});
}

Gradient::Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {
  std::ranges::stable_sort(stops_, {}, &Stop::position);
}

Gradient Gradient::FadeOut(Color color, float from) {
  return Gradient(std::vector<Stop>{{from, color}, {1, color.WithAlpha(0)}});
}

Color Gradient::At(float position) const {
  if (stops_.empty()) return kWhite;
  // The first stop beyond the position. Before the first stop or after the last, the nearest
  // colour holds.
  const auto next = std::ranges::upper_bound(stops_, position, {}, &Stop::position);
  if (next == stops_.begin()) return next->color;
  const Stop& previous = *std::prev(next);
  if (next == stops_.end()) return previous.color;
  return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, position));
}

}  // namespace plumfall
