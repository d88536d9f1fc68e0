#pragma once
// A picture that can be drawn: a cheap value that may be empty. Making one reads its size and draws nothing yet.

#include <memory>
#include <string>
#include <string_view>

#include "base/math.h"

namespace plumfall {

class Picture;
class SpriteSource;

// The margins of a nine-slice sprite that keep their size when it is stretched.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend bool operator==(Borders, Borders) = default;
};

class Sprite {
 public:
  Sprite() = default;
  // "icons/coin" is assets/sprites/icons/coin.svg, and "Flags/us" a flag. An empty name gives an empty sprite; so
  // does an unknown one, which also logs an error.
  explicit Sprite(std::string_view name);
  // One unit to a pixel.
  explicit Sprite(Picture picture);

  // For a name that may well be unknown: an empty sprite, and no error.
  [[nodiscard]] static Sprite Find(std::string_view name);

  explicit operator bool() const { return source_ != nullptr; }
  friend bool operator==(const Sprite&, const Sprite&) = default;

  // Empty unless the sprite is a packaged one.
  [[nodiscard]] std::string Name() const;
  // The natural size and the borders are in canvas units, and zero for an empty sprite.
  [[nodiscard]] Vec2 Size() const;
  [[nodiscard]] Borders Border() const;
  [[nodiscard]] bool HasBorder() const { return Border() != Borders{}; }
  // What carries a backdrop on at the sides of a wide window, named by its document's `data-side`: a picture of the
  // same height whose two edges meet this one's. Empty when there is none.
  [[nodiscard]] Sprite Side() const;

  // The opacity from 0 to 1 at a fraction of the size, counted from the bottom left. For hit tests.
  [[nodiscard]] float AlphaAt(Vec2 fraction) const;

  [[nodiscard]] const std::shared_ptr<const SpriteSource>& Source() const { return source_; }

 private:
  std::shared_ptr<const SpriteSource> source_;
};

// Lets go of the packaged sprites that nothing holds. They are read again when next asked for.
void UnloadUnusedSprites();

}  // namespace plumfall
