#pragma once
// What a sprite's pixels are made from: a packaged SVG, a packaged bitmap or a picture in memory.

#include <memory>
#include <string>

#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"

namespace plumfall {

struct SpritePixels {
  Picture picture;
  // The fraction of the picture that the sprite fills, from the top left: its last row may be only partly used.
  Vec2 extent{1, 1};
};

// It never changes once made, so any thread may rasterise it. A packaged one holds no pixels.
class SpriteSource {
 public:
  // Null when there is no such sprite.
  [[nodiscard]] static std::shared_ptr<const SpriteSource> Load(std::string_view name);

  // At that many pixels to a unit, or at its own size for a smaller bitmap. Never empty.
  [[nodiscard]] SpritePixels Rasterize(float scale) const;

  std::string name;
  std::string asset;
  bool isVector = false;
  // A vector picture is drawn from its whole document at any size, so its length is part of the cost.
  size_t documentBytes = 0;
  Vec2 size;
  Borders borders;
  // The name of the picture that carries a backdrop on beside it.
  std::string side;
  Picture picture;
};

}  // namespace plumfall
