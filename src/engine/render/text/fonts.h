#pragma once
// The game's font with its fallback. Lengths are in ems: fractions of the font size.

#include <memory>

#include "base/math.h"
#include "engine/assets/picture.h"

namespace plumfall {

struct GlyphPixels {
  // White, with a transparent margin. Empty for a blank.
  Picture picture;
  // Where the picture lies, from the pen position on the baseline.
  Rect bounds;
};

class Fonts {
 public:
  static constexpr float kLineHeight = 1.18f;
  static constexpr float kCapitalHeight = 0.73f;
  // A bit beyond Unicode: a character that carries it is looked for in the fallback font first.
  static constexpr char32_t kFallbackFirst = 1 << 30;

  [[nodiscard]] static Fonts& Get();

  Fonts();
  ~Fonts();

  [[nodiscard]] bool Has(char32_t character);
  [[nodiscard]] float Advance(char32_t character);
  [[nodiscard]] float Kerning(char32_t left, char32_t right);
  // Thickened all round by a whole number of pixels.
  [[nodiscard]] GlyphPixels Rasterize(char32_t character, int pixelsPerEm, int growthPixels);

 private:
  class Face;

  // The first face that has the character, or else the main one, which shows a box.
  Face& FaceFor(char32_t character);

  std::unique_ptr<Face> main_;
  // Opened at first need.
  std::unique_ptr<Face> fallback_;
};

}  // namespace plumfall
