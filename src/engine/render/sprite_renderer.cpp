/*
 * Works out a sprite's rectangle in its own units and the transform that places it, then hands
 * both to the draw list. Bounds and Draw share the same two helpers for this.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace plumfall {

Vec2 SpriteRenderer::Size() const { return LocalRect(DrawStateOf(Object()).space).Size(); }

Rect SpriteRenderer::Bounds() const { return Placement().MapBounds(LocalRect(DrawStateOf(Object()).space)); }

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  const Space space = list.State().space;
  const Rect rect = LocalRect(space);
  const auto addIn = [&](Color tint) {
    if (mode == SpriteMode::Sliced) {
      list.AddSliced(sprite, rect, tint, {.borderScale = borderScale * SpriteUnit(space)});
    } else if (mode == SpriteMode::Cover) {
      list.AddBackdrop(sprite, tint);
    } else {
      list.AddSprite(sprite, rect, tint);
    }
  };
  list.SetTransform(Placement());
  addIn(color);
  if (flash.a <= 0) return;
  list.SetSilhouette(true);
  // The two alphas multiply: a flash of 0.5 on a sprite faded to 0.5 is laid on at 0.25.
  addIn(flash.WithAlpha(flash.a * color.a));
}

Rect SpriteRenderer::LocalRect(Space space) const {
  if (mode == SpriteMode::Cover && sprite) return BackdropRect(sprite, space);
  const Vec2 extent = size.value_or(sprite.Size() * SpriteUnit(space));
  // Puts the pivot at the origin, so that flips mirror about it. An extent of 100 by 40 with pivot
  // (0.5, 0) runs from (-50, 0) to (50, 40).
  return {-extent * pivot, extent - extent * pivot};
}

Affine SpriteRenderer::Placement() const {
  if (mode == SpriteMode::Cover) return {};
  return Object().LocalToWorld() * Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

}  // namespace plumfall
