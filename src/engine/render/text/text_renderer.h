#pragma once
// A label in the world, aligned on its object's position.

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text/text_layout.h"

namespace plumfall {

// The format and the paint are in canvas units, as a sprite's size is: a font size of 50 is half a world unit.
class TextRenderer : public Drawable {
 public:
  explicit TextRenderer(std::string initialText = {}) : text(std::move(initialText)) {}

  void Draw(DrawList& list) const override;

  std::string text;
  TextFormat format;
  TextPaint paint;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<TextRenderer>(*this); }

  mutable TextLayout layout_;
  mutable std::string laidOutText_;
  mutable TextFormat laidOutFormat_;
};

}  // namespace plumfall
