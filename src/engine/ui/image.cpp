/*
 * Turns an image's mode, fill and sprite into one main call on the draw list, and answers whether
 * a point hits it. Hit testing retraces the geometry of drawing, from a local point back to a
 * place on the sprite, whose alpha is held against the threshold. Both paths share the helpers for
 * proportions and partial fills, so a new mode or fill has to be handled in both.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace plumfall {
namespace {

constexpr Color kDisabledShade{0.62f, 0.62f, 0.62f, 1};
constexpr float kLeastFill = 0.001f;

// The smaller of the two ratios wins, so that neither side overflows. A 200 by 100 sprite in a 100
// by 100 rectangle is scaled by 0.5 and centred at 100 by 50. A sprite without a size would divide
// by zero, so it takes the whole rectangle.
Rect KeepingProportions(Vec2 size, const Rect& rect) {
  if (size.x <= 0 || size.y <= 0) return rect;
  return Rect::Around(rect.Center(), size * std::min(rect.Width() / size.x, rect.Height() / size.y));
}

// The result is in fractions of the rectangle with y upward: Downward at 0.25 spans y from 0.75 to
// 1. The default also serves the round fills, which come here only with an amount of 1 and so get
// the whole.
Rect FilledFraction(ImageFill fill, float amount) {
  switch (fill) {
    case ImageFill::Leftward:
      return {{1 - amount, 0}, {1, 1}};
    case ImageFill::Upward:
      return {{0, 0}, {1, amount}};
    case ImageFill::Downward:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

// Never shorter than it is thick, or its round ends would be squashed.
Rect ShortenedBar(const Rect& rect, ImageFill fill, float amount) {
  const bool isUpright = fill == ImageFill::Upward || fill == ImageFill::Downward;
  // For a bar 200 wide and 40 high this is 0.2, so an amount of 0.05 is still drawn 40 wide.
  const float shortest =
      isUpright ? InverseLerp(0, rect.Height(), rect.Width()) : InverseLerp(0, rect.Width(), rect.Height());
  const Rect part = FilledFraction(fill, std::max(amount, shortest));
  return {rect.At(part.min), rect.At(part.max)};
}

// A fan from the middle to the rectangle's edge, with a vertex at each corner that the sweep passes.
void DrawSector(DrawList& list, const Sprite& sprite, const Rect& rect, Color color, float sweepDegrees) {
  constexpr float kStepDegrees = 45;
  constexpr float kTopDegrees = 90;
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  std::vector<Vertex> vertices{{rect.Center(), color, kMiddle}};
  std::vector<int> indices;
  // Steps of 45 degrees from the top meet each corner, and the edges between are straight. A sweep
  // of 100 degrees takes three steps, at 45, 90 and 100, the last one cut to the sweep.
  const int steps = static_cast<int>(std::ceil(std::abs(sweepDegrees) / kStepDegrees));
  for (int step = 0; step <= steps; ++step) {
    const float turned = std::min(static_cast<float>(step) * kStepDegrees, std::abs(sweepDegrees));
    const Vec2 direction = DirectionOf(kTopDegrees + std::copysign(turned, sweepDegrees));
    // Dividing by the larger component pushes the direction out to the edge of the unit square: at
    // 45 degrees both are 0.707, which gives the corner (1, 1).
    const Vec2 uv = kMiddle + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    vertices.push_back({rect.At(uv), color, uv});
    // Vertex 0 is the middle, so the vertex of this step has index step + 1 and the one before it
    // has index step.
    if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
  }
  list.AddMesh(vertices, indices, sprite, rect.Size());
}

// Where a point along one axis of a sliced drawing lies on the sprite, as a fraction of the sprite's length. The
// borders keep their drawn size, `scale`, and the middle is stretched.
float SlicedFraction(float point, float length, float spriteLength, float lower, float upper, float scale) {
  // With a sprite 30 long, borders of 10, a scale of 1 and a drawn length of 100, point 5 gives
  // 5/30, point 50 gives 15/30 and point 95 gives 25/30.
  if (spriteLength <= 0) return 0;
  if (point <= lower * scale) return point / scale / spriteLength;
  if (length - point <= upper * scale) return 1 - (length - point) / scale / spriteLength;
  const float middle = length - (lower + upper) * scale;
  const float along = middle > 0 ? Clamp01((point - lower * scale) / middle) : 0;
  return Lerp(lower, spriteLength - upper, along) / spriteLength;
}

}  // namespace

Vec2 Image::PreferredSize() const {
  const Borders border = ActiveSprite().Border();
  return Vec2{border.left + border.right, border.bottom + border.top} * borderScale;
}

void Image::Draw(DrawList& list) const {
  // A disabled sprite wins even over the override and keeps the plain colour; the shade is only
  // for images without one.
  const Sprite& shown = disabled && disabledSprite ? disabledSprite : ActiveSprite();
  const Color tint = disabled && !disabledSprite ? color * kDisabledShade : color;
  const float amount = Clamp01(fillAmount);
  // The negated comparison also stops an amount that is NaN, which a plain less-than would let
  // through.
  if (!(amount >= kLeastFill) || (mode == ImageMode::Fit && !shown)) return;

  // A backdrop is drawn whole.
  if (mode == ImageMode::Cover) return list.AddBackdrop(shown, tint, Object().Pivot());
  Rect rect = Object().LocalRect();
  if (mode == ImageMode::Fit) rect = KeepingProportions(shown.Size(), rect);
  if (continuesAtSides) list.AddSides(shown.Side(), rect, tint);

  // A full round fill goes on to the ordinary calls below, and so can still be sliced.
  if (amount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise)) {
    return DrawSector(list, shown, rect, tint, amount * (fill == ImageFill::Clockwise ? -360.0f : 360.0f));
  }
  const Rect part = FilledFraction(fill, amount);
  if (mode != ImageMode::Stretch || !shown.HasBorder()) return list.AddSprite(shown, rect, tint, part);
  if (!fillKeepsEnds) {
    return list.AddSliced(shown, rect, tint, {.borderScale = borderScale, .fillCenter = fillCenter, .visible = part});
  }
  list.AddSliced(shown, ShortenedBar(rect, fill, amount), tint, {.borderScale = borderScale, .fillCenter = fillCenter});
}

bool Image::IsHit(Vec2 localPoint) const {
  if (mode == ImageMode::Cover) return true;
  if (!Graphic::IsHit(localPoint) || alphaHitTestMinimumThreshold > 1) return false;
  const Sprite& shown = ActiveSprite();
  // Without a threshold the rectangle decides alone, and without a sprite there are no pixels to
  // ask.
  if (alphaHitTestMinimumThreshold <= 0 || !shown) return true;

  Rect rect = Object().LocalRect();
  if (mode == ImageMode::Fit) rect = KeepingProportions(shown.Size(), rect);
  const bool isRound = fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise;
  const Rect part = FilledFraction(fill, isRound ? 1 : Clamp01(fillAmount));
  if (!Rect{rect.At(part.min), rect.At(part.max)}.Contains(localPoint)) return false;

  const Vec2 point = localPoint - rect.min;
  const Vec2 size = shown.Size();
  const bool isSliced = mode == ImageMode::Stretch && shown.HasBorder();
  const Borders border = isSliced ? shown.Border() : Borders{};
  const Vec2 scale = FittedBorderScale(border, rect.Size(), isSliced ? borderScale : 1);
  const Vec2 onSprite = isSliced
                            ? Vec2{SlicedFraction(point.x, rect.Width(), size.x, border.left, border.right, scale.x),
                                   SlicedFraction(point.y, rect.Height(), size.y, border.bottom, border.top, scale.y)}
                            : Vec2{InverseLerp(0, rect.Width(), point.x), InverseLerp(0, rect.Height(), point.y)};
  return shown.AlphaAt(onSprite) >= alphaHitTestMinimumThreshold;
}

}  // namespace plumfall
