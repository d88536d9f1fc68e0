#pragma once
// Colours along a span from 0 to 1.

#include <initializer_list>
#include <vector>

#include "base/color.h"

namespace plumfall {

class Gradient {
 public:
  struct Stop {
    float position = 0;
    Color color;
  };

  // White throughout.
  Gradient() = default;
  // Evenly spaced.
  Gradient(std::initializer_list<Color> colors);
  explicit Gradient(std::vector<Stop> stops);

  // Keeps the colour for the first part of the span, then fades it away.
  [[nodiscard]] static Gradient FadeOut(Color color = kWhite, float from = 0.6f);

  [[nodiscard]] Color At(float position) const;

 private:
  std::vector<Stop> stops_;
};

}  // namespace plumfall
