/*
 * Draws a sprite of which only the filled part shows, and tests taps against that same part.
 * FilledFraction gives both the drawing and the hit test their cut, while SpriteFraction leads a
 * tapped point back through the slicing to the sprite's own alpha.
 */
#include "game/ui/widgets/ui_image.h"

#include "engine/render/draw_list.h"

namespace plumfall {
namespace {

constexpr float kLeastFill = 0.001f;

// Where a point along a sliced axis lies on the sprite, as a fraction of the sprite's length.
float SpriteFraction(float point, float length, float spriteLength, float lower, float upper, float borderScale) {
  const float drawnBorders = (lower + upper) * borderScale;
  // Borders too long for the axis shrink together: 40 and 40 at scale 1 on a length of 60 give
  // 0.75, so each takes 30.
  const float scale = drawnBorders > length ? borderScale * length / drawnBorders : borderScale;
  if (point < lower * scale) return point / scale / spriteLength;
  if (length - point < upper * scale) return 1 - (length - point) / scale / spriteLength;
  // The middle stretches between the borders. With borders of 20, scale 1, a sprite of 100 and a
  // length of 200, point 60 gives 0.35.
  return Lerp(lower, spriteLength - upper, InverseLerp(lower * scale, length - upper * scale, point)) / spriteLength;
}

}  // namespace

Rect UIImage::FilledFraction() const {
  const float fill = Clamp01(fillAmount);
  // Left keeps the right-hand part, so a fill of 0.25 shows x from 0.75 to 1.
  switch (fillDirection) {
    case FillDirection::Left:
      return {{1 - fill, 0}, {1, 1}};
    case FillDirection::Up:
      return {{0, 0}, {1, fill}};
    case FillDirection::Down:
      return {{0, 1 - fill}, {1, 1}};
    case FillDirection::Right:
      break;
  }
  return {{0, 0}, {fill, 1}};
}

void UIImage::Draw(DrawList& list) const {
  const Rect rect = Object().LocalRect();
  // Without a sprite the whole rectangle is drawn, whatever the fill.
  if (!activeSprite()) return list.AddRect(rect, color);
  if (fillAmount < kLeastFill) return;
  if (!hasBorder()) return list.AddSprite(activeSprite(), rect, color, FilledFraction());
  list.AddSliced(activeSprite(), rect, color, {1 / pixelsPerUnitMultiplier_, fillCenter, FilledFraction()});
}

Vec2 UIImage::PreferredSize() const {
  const Borders border = activeSprite().Border();
  const Vec2 borders{border.left + border.right, border.bottom + border.top};
  return Vec2{borders.x > 0 ? borders.x : activeSprite().Size().x,
              borders.y > 0 ? borders.y : activeSprite().Size().y} /
         pixelsPerUnitMultiplier_;
}

bool UIImage::IsHit(Vec2 localPoint) const {
  if (!Graphic::IsHit(localPoint) || alphaHitTestMinimumThreshold > 1) return false;
  // At a threshold of 0 or less the cut-off part takes taps too.
  if (alphaHitTestMinimumThreshold <= 0 || !activeSprite()) return true;

  const Rect rect = Object().LocalRect();
  const Rect filled = FilledFraction();
  if (!Rect{rect.At(filled.min), rect.At(filled.max)}.Contains(localPoint)) return false;

  const Vec2 point = localPoint - rect.min;
  const Vec2 size = activeSprite().Size();
  const Borders border = activeSprite().Border();
  const float scale = 1 / pixelsPerUnitMultiplier_;
  const Vec2 onSprite{SpriteFraction(point.x, rect.Width(), size.x, border.left, border.right, scale),
                      SpriteFraction(point.y, rect.Height(), size.y, border.bottom, border.top, scale)};
  return activeSprite().AlphaAt(onSprite) >= alphaHitTestMinimumThreshold;
}

}  // namespace plumfall
