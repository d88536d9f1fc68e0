#pragma once
// The game's filled image: a sprite, sliced when it has borders, that a bar's fill amount cuts off without
// stretching its ends. Everything is drawn by the interface image; this only gives it the names the templates use.

#include <algorithm>

#include "engine/ui/image.h"

namespace plumfall {

// The side from which the fill grows.
using FillDirection = ImageFill;

class UIImage : public Image {
 public:
  explicit UIImage(Sprite picture = {}) : Image(std::move(picture)) {}

  [[nodiscard]] ImageFill fillDirection() const { return fill; }
  void SetFillDirection(ImageFill direction) { fill = direction; }
  [[nodiscard]] bool hasBorder() const { return ActiveSprite().HasBorder(); }
  // Borders are drawn this many times thinner. Never below a hundredth.
  [[nodiscard]] float pixelsPerUnitMultiplier() const { return 1 / borderScale; }
  void SetPixelsPerUnitMultiplier(float multiplier) { borderScale = 1 / std::max(multiplier, kLeastMultiplier); }

  static constexpr float kLeastMultiplier = 0.01f;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<UIImage>(*this); }
};

}  // namespace plumfall
