#pragma once
// Draws a sprite at its object, in the world or in the interface.

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace plumfall {

enum class SpriteMode {
  Simple,
  // Keeps the size of the sprite's borders.
  Sliced,
  // A backdrop: fills the whole window, cropped about its centre, wherever the object is.
  Cover,
};

class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

  // The size before the object's scale.
  [[nodiscard]] Vec2 Size() const;
  // The box around the drawn sprite, in the world or the canvas.
  [[nodiscard]] Rect Bounds() const;

  void Draw(DrawList& list) const override;

  // An empty sprite draws nothing.
  Sprite sprite;
  Color color = kWhite;
  // Laid over the sprite in its shape, as strongly as its alpha says.
  Color flash = kWhite.WithAlpha(0);
  // In the object's units. Without one, the sprite's natural size (see SpriteUnit).
  std::optional<Vec2> size;
  // The fraction of the sprite that lies on the object's position.
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  SpriteMode mode = SpriteMode::Simple;
  float borderScale = 1;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<SpriteRenderer>(*this); }
  [[nodiscard]] Rect LocalRect(Space space) const;
  [[nodiscard]] Affine Placement() const;
};

}  // namespace plumfall
