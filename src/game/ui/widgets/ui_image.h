#pragma once
// A sprite, sliced if it has borders, that is cut off by a fill amount, so a bar grows without stretching its ends.

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace plumfall {

// The way in which the fill grows.
enum class FillDirection { Right, Left, Up, Down };

class UIImage : public Graphic {
 public:
  explicit UIImage(Sprite picture = {}) : sprite(std::move(picture)) {}

  void Draw(DrawList& list) const override;
  [[nodiscard]] bool IsHit(Vec2 localPoint) const override;

  [[nodiscard]] const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  [[nodiscard]] bool hasBorder() const { return activeSprite().HasBorder(); }
  // Borders are drawn this many times thinner.
  [[nodiscard]] float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = std::max(multiplier, 0.01f); }
  // The least size at which the borders keep their thickness.
  [[nodiscard]] Vec2 PreferredSize() const;

  // Without a sprite the whole rectangle is drawn in plain colour.
  Sprite sprite;
  Sprite overrideSprite;
  FillDirection fillDirection = FillDirection::Right;
  // Taken as lying between 0 and 1.
  float fillAmount = 1;
  bool fillCenter = true;
  // Above 0, only filled pixels of at least that alpha take the pointer.
  float alphaHitTestMinimumThreshold = 0;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<UIImage>(*this); }
  [[nodiscard]] Rect FilledFraction() const;

  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace plumfall
