/*
 * Lays out a string in a rectangle for drawing, and measures the room it would like for fitting.
 * Drawing and measuring keep separate cached layouts, so alternating between them does not make
 * either rebuild. TextFitter passes the measured size on to FitTo.
 */
#include "engine/ui/text.h"

namespace plumfall {

void Text::Draw(DrawList& list) const {
  if (text.empty()) return;
  Layout().Draw(list, Object().LocalRect(), {color, outlineWidth, outlineColor, shadowOffset, outlineColor});
}

void Text::SetAlignment(Vec2 alignment) {
  // Only the side of the centre counts, not the distance from it.
  format.align = alignment.x < kCenter.x   ? TextAlign::Left
                 : alignment.x > kCenter.x ? TextAlign::Right
                                           : TextAlign::Center;
  format.verticalAlign = alignment.y < kCenter.y   ? TextVerticalAlign::Bottom
                         : alignment.y > kCenter.y ? TextVerticalAlign::Top
                                                   : TextVerticalAlign::Middle;
}

Vec2 Text::PreferredSize(float width) const {
  TextFormat fullSize = format;
  fullSize.bestFit = false;
  return preferred_.For(text, fullSize, {width, kUnbounded}).Size();
}

const TextLayout& Text::Layout() const { return shown_.For(text, format, Object().Size()); }

const TextLayout& Text::CachedLayout::For(const std::string& text, const TextFormat& format, Vec2 box) {
  // The box starts at -1 by -1, which no real size matches, so the first call builds a layout. The
  // reference returned is to the one cached layout, which a later call with other input replaces.
  if (box != box_ || format != format_ || text != text_) {
    layout_ = TextLayout(text, format, box);
    text_ = text;
    format_ = format;
    box_ = box;
  }
  return layout_;
}

bool TextFitter::ApplyLayout(bool) {
  const Text* label = Object().Get<Text>();
  if (!label) return false;
  // A measure of 80.2 by 19.5 leads to 82 by 21 below, with the width capped at maxWidth.
  const Vec2 size = label->PreferredSize(fit == ContentFit::Height ? Object().Size().x : maxWidth);
  // A spare unit, so that rounding never wraps or shrinks a text that was measured to fit.
  return FitTo({std::min(std::ceil(size.x) + 1, maxWidth), std::ceil(size.y) + 1}, fit);
}

}  // namespace plumfall
