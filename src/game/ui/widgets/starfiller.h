#pragma once
// Three stars that fill up one after another.

#include "engine/scene/component.h"

namespace plumfall {

class Image;

class Starfiller : public Component {
 public:
  // A star that has been filled rests at this scale.
  static constexpr float kFilledScale = 1.31f;

  // From 0 to 1.
  void UpdateStars(float completionPercentage);
  void ScaleStar(Image& star);

  Handle<Image> star1;
  Handle<Image> star2;
  Handle<Image> star3;
  float fillDuration = 0.5f;
  float scaleDuration = 0.3f;
  float scaleAmount = 1.8f;
};

}  // namespace plumfall
