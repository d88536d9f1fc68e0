/*
 * Sets styled text in lines and draws it. The constructor measures every glyph once at full size;
 * Arrange then breaks the lines, and a best fit repeats that step with different shrink factors
 * without measuring again. Glyph places and line measures stay unshrunk, while size_ is already
 * shrunk, so drawing and caret code must multiply the former by shrink_. Drawing, carets and hit
 * tests all place lines through LineStart and therefore agree.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>

#include "base/unicode.h"
#include "engine/render/draw_list.h"
#include "engine/render/text/fonts.h"
#include "engine/render/text/rich_text.h"

namespace plumfall {
namespace {

// In ems. The font has one weight, so bold is a thickening.
constexpr float kBoldGrowth = 0.02f;
// In ems. The font's own space is so narrow that outlines run the words together.
constexpr float kSpaceWidth = 0.25f;
// A box made to a text's own measure must hold it, whatever rounding did.
constexpr float kSlack = 0.05f;
// Each step halves the range, so seven narrow it to 1/128 of its first width.
constexpr int kBestFitSteps = 7;

bool IsBlank(char32_t character) { return character <= U' ' || character == U'\u200b' || character == U'\u3000'; }

bool HasNoWidth(char32_t character) {
  return (character < U' ' && character != U'\t') || character == U'\u200b' || character == U'\ufeff';
}

// Chinese and Japanese have no spaces: a line may end between any two characters, but not before closing punctuation.
bool IsIdeographic(char32_t character) { return character >= U'\u3001' && character <= U'\u9fff'; }

// A blank stays with what stands before it, so lines break after spaces and not before them.
bool MayBreakBetween(char32_t left, char32_t right) {
  if (IsBlank(right) || std::u32string_view(U"、。」』）！？ー.,!?").find(right) != std::u32string_view::npos)
    return false;
  return IsBlank(left) || IsIdeographic(left) || IsIdeographic(right);
}

// Measuring and drawing must use the same mark, or the advances could come from a different face
// than the glyphs.
char32_t FontMark(const TextFormat& format) { return format.preferFallbackFont ? Fonts::kFallbackFirst : 0; }

void Measure(std::vector<TextLayout::Glyph>& glyphs, char32_t fontMark) {
  Fonts& fonts = Fonts::Get();
  for (size_t i = 0; i < glyphs.size(); ++i) {
    TextLayout::Glyph& glyph = glyphs[i];
    if (HasNoWidth(glyph.character)) continue;
    float ems = IsBlank(glyph.character) ? kSpaceWidth : fonts.Advance(glyph.character | fontMark);
    // Twice, because the thickening adds to both sides.
    if (glyph.bold) ems += 2 * kBoldGrowth;
    if (i + 1 < glyphs.size() && !IsBlank(glyph.character) && !IsBlank(glyphs[i + 1].character)) {
      // Kerning goes into the left glyph's advance, so placing the glyphs is a plain running sum.
      ems += fonts.Kerning(glyph.character | fontMark, glyphs[i + 1].character | fontMark);
    }
    glyph.advance = ems * glyph.fontSize;
  }
}

// The share of the spare room that goes before the text: 0, a half or 1.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on both alignment enums counting 0, 1, 2 in this order.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 boxSize)
    : format_(format), glyphs_(StyleText(text, format)) {
  Measure(glyphs_, FontMark(format));
  if (Arrange(1, boxSize) || !format.bestFit || format.minFontSize >= format.fontSize) return;

  // The lower bound is taken as fitting without a test, so text that fits at no size ends up at
  // about the smallest. From 48 with a minimum of 12, the search runs between 0.25 and 1 and tries
  // 0.625 first.
  float fitting = std::max(format.minFontSize, 1.0f) / format.fontSize;
  float tooLarge = 1;
  for (int step = 0; step < kBestFitSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (Arrange(middle, boxSize) ? fitting : tooLarge) = middle;
  }
  // The last size tried may have been too large, so the lines are set again at the best one known.
  Arrange(fitting, boxSize);
}

bool TextLayout::Arrange(float shrink, Vec2 boxSize) {
  shrink_ = shrink;
  lines_.clear();
  size_ = {};
  // Widens the limit instead of shrinking the glyphs: a box 300 wide at a shrink of 0.5 breaks
  // lines at about 600.
  const bool wordsAreWhole = BreakLines(format_.wrap ? (boxSize.x + kSlack) / shrink : kUnbounded);
  size_ *= shrink;
  return wordsAreWhole && size_.x <= boxSize.x + kSlack && size_.y <= boxSize.y + kSlack;
}

bool TextLayout::BreakLines(float maxWidth) {
  bool wordsAreWhole = true;
  size_t begin = 0;
  size_t lastBreak = 0;
  float x = 0;
  for (size_t i = 0; i < glyphs_.size();) {
    Glyph& glyph = glyphs_[i];
    if (i > begin && MayBreakBetween(glyphs_[i - 1].character, glyph.character)) lastBreak = i;
    glyph.x = x;
    x += glyph.advance;
    // Blanks may hang over the edge. A line takes at least one glyph however narrow the box is, or
    // the loop would never move on.
    const bool overflows = x > maxWidth && i > begin && !IsBlank(glyph.character);
    if (!overflows) {
      ++i;
      if (glyph.character != U'\n') continue;
    } else if (lastBreak > begin) {
      // Goes back to the break; the glyphs after it get new places on the next line.
      i = lastBreak;
    } else {
      // The word alone is wider than the line, so it is split before this glyph, and a best fit
      // counts that as not fitting.
      wordsAreWhole = false;
    }
    AddLine(std::exchange(begin, i), i);
    x = 0;
  }
  // Added even when empty, so that empty text, or text ending in a newline, still has a line for
  // the caret.
  AddLine(begin, glyphs_.size());
  return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end) {
  Line line{.begin = begin, .end = end, .fontSize = begin == end ? format_.fontSize : 0};
  for (size_t i = begin; i < end; ++i) {
    const Glyph& glyph = glyphs_[i];
    line.fontSize = std::max(line.fontSize, glyph.fontSize);
    // Blanks at the end do not count, so they don't shift centred or right-aligned lines; inner
    // ones count through the next glyph's x.
    if (!IsBlank(glyph.character)) line.width = glyph.x + glyph.advance;
  }
  const float height = line.fontSize * Fonts::kLineHeight;
  // The spacing applies from the second line on. At size 48 a line is 56.64 high, so with a
  // spacing of 1.5 the second line's bottom lies at 56.64 + 84.96 = 141.6.
  const float bottom = size_.y + height * (lines_.empty() ? 1 : format_.lineSpacing);
  line.middle = bottom - height / 2;
  size_ = {std::max(size_.x, line.width), bottom};
  lines_.push_back(line);
}

Vec2 TextLayout::LineStart(const Rect& box, const Line& line) const {
  return {box.min.x + (box.Width() - line.width * shrink_) * ShareBefore(format_.align),
          box.max.y - (box.Height() - size_.y) * ShareBefore(format_.verticalAlign) - line.middle * shrink_};
}

void TextLayout::Draw(DrawList& list, const Rect& box, const TextPaint& paint) const {
  // Each layer goes down whole before the next, so that no outline covers a neighbouring letter.
  const auto drawLayer = [&](Vec2 offset, float growth, std::optional<Color> layerColor) {
    for (const Line& line : lines_) {
      // Lowers the baseline by half a capital's height, which centres capitals on the middle of
      // the line.
      const Vec2 start = LineStart(box, line) + (offset - Vec2{0, line.fontSize * Fonts::kCapitalHeight / 2}) * shrink_;
      for (size_t i = line.begin; i < line.end; ++i) {
        const Glyph& glyph = glyphs_[i];
        if (IsBlank(glyph.character) || HasNoWidth(glyph.character)) continue;
        const float bold = glyph.bold ? kBoldGrowth * glyph.fontSize : 0;
        const float alpha = paint.color.a * glyph.color.a;
        const Color fill = glyph.hasColor ? glyph.color : paint.color;
        // What lies under a fading letter fades sooner, or it would show through and muddy it.
        const Color color = layerColor ? layerColor->WithAlpha(layerColor->a * alpha * alpha * list.State().alpha)
                                       : fill.WithAlpha(alpha);
        // The shift by the bold growth uses the first half of the room that Measure added; the
        // other half stays on the right.
        list.AddGlyph(glyph.character | FontMark(format_), start + Vec2{(glyph.x + bold) * shrink_, 0},
                      glyph.fontSize * shrink_, (growth + bold) * shrink_, color);
      }
    }
  };
  // The shadow grows by the outline's width, so it matches the outlined shape.
  if (paint.shadowOffset != Vec2{}) drawLayer(paint.shadowOffset, paint.outlineWidth, paint.shadowColor);
  if (paint.outlineWidth > 0) drawLayer({}, paint.outlineWidth, paint.outlineColor);
  drawLayer({}, 0, std::nullopt);
}

Rect TextLayout::CaretRect(const Rect& box, int index) const {
  if (lines_.empty()) return {box.Center(), box.Center()};
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), glyphs_.size());
  // An index at a line's end belongs to the next line. Leaving the last line out of the search
  // makes it the answer for the index after the last character.
  const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& each) { return at < each.end; });
  // Measured from the glyph before, since there may be none at the index itself.
  const float x = at > line.begin ? glyphs_[at - 1].x + glyphs_[at - 1].advance : 0;
  return Rect::Around(LineStart(box, line) + Vec2{x * shrink_, 0}, {0, line.fontSize * shrink_});
}

int TextLayout::IndexNearest(const Rect& box, Vec2 point) const {
  // The nearest line decides first, then the nearest place on it.
  const auto distanceTo = [&](int index) {
    const Vec2 offset = CaretRect(box, index).Center() - point;
    return std::pair(std::abs(offset.y), std::abs(offset.x));
  };
  int nearest = 0;
  for (int index = 1; index <= std::ssize(glyphs_); ++index) {
    // On a tie the earlier index stays.
    if (distanceTo(index) < distanceTo(nearest)) nearest = index;
  }
  return nearest;
}

// Blanks and characters without width are never drawn, so no font needs to have them.
bool HasGlyph(char32_t character) { return IsBlank(character) || HasNoWidth(character) || Fonts::Get().Has(character); }

bool HasGlyphs(std::string_view text) { return std::ranges::all_of(DecodeUtf8(text), HasGlyph); }

}  // namespace plumfall
