#pragma once
// Text in an object's rectangle. Write its fields as often as you like: it is set anew only when they have changed.

#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace plumfall {

class Text final : public Graphic {
 public:
  explicit Text(std::string initialText = {}) : text(std::move(initialText)) {}

  void Draw(DrawList& list) const override;
  // Takes an anchor preset, such as kLeft or kTopRight.
  void SetAlignment(Vec2 alignment);

  // The room that the text takes at its full font size, wrapped at that width.
  [[nodiscard]] Vec2 PreferredSize(float width = kUnbounded) const;
  // The text as it is set in the rectangle.
  [[nodiscard]] const TextLayout& Layout() const;

  std::string text;
  TextFormat format;
  // 0 for none.
  float outlineWidth = 0;
  Color outlineColor = TextPaint{}.outlineColor;
  // Zero for none. The shadow has the outline's colour.
  Vec2 shadowOffset;

 private:
  class CachedLayout {
   public:
    const TextLayout& For(const std::string& text, const TextFormat& format, Vec2 box);

   private:
    TextLayout layout_;
    std::string text_;
    TextFormat format_;
    Vec2 box_{-1, -1};
  };

  void CloneOnto(GameObject& copy) const override { copy.Add<Text>(*this); }

  mutable CachedLayout shown_;
  mutable CachedLayout preferred_;
};

// Keeps its object the size of the Text on it. Fitting the height alone wraps the text at the object's width.
class TextFitter final : public LayoutDriver {
 public:
  bool ApplyLayout(bool force) override;

  ContentFit fit = ContentFit::Both;
  // A longer text shrinks or wraps instead.
  float maxWidth = kUnbounded;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<TextFitter>(*this); }
};

}  // namespace plumfall
