#pragma once
// Text set in lines inside a box, ready to be measured and drawn. The same at every window size.

#include <limits>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace plumfall {

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// What decides where the characters go. Lengths are in the units of the box.
struct TextFormat {
  float fontSize = 48;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  // Shrinks the text, down to minFontSize, until it fits the box with no word broken.
  bool bestFit = false;
  float minFontSize = 12;
  float lineSpacing = 1;
  // Obeys <color=#rrggbb>, <color=red>, <size=40>, <size=80%> and <b>. Turn it off for what a player typed.
  bool richText = true;
  // Takes every letter that it can from the fallback font, for a language that would otherwise mix the two.
  bool preferFallbackFont = false;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// How the characters are painted. The outline and the shadow shrink with a best fit and fade with the colour.
struct TextPaint {
  Color color = kWhite;
  float outlineWidth = 0;
  Color outlineColor = Color::FromHex(0x4a2511);
  // Zero for no shadow.
  Vec2 shadowOffset;
  Color shadowColor = Color::FromHex(0x4a2511);

  friend bool operator==(const TextPaint&, const TextPaint&) = default;
};

// Making one costs far more than drawing it: keep it until the text, the format or the box's size changes.
class TextLayout {
 public:
  TextLayout() = default;
  // The text is UTF-8. What does not fit the box overflows it.
  TextLayout(std::string_view text, const TextFormat& format, Vec2 boxSize = {kUnbounded, kUnbounded});

  // The widest line by the height of all lines.
  [[nodiscard]] Vec2 Size() const { return size_; }
  [[nodiscard]] int LineCount() const { return static_cast<int>(lines_.size()); }
  // The size that a best fit arrived at.
  [[nodiscard]] float FontSize() const { return format_.fontSize * shrink_; }

  void Draw(DrawList& list, const Rect& box, const TextPaint& paint) const;

  // For text input; an index counts characters, tags aside. The caret before a character has no width.
  [[nodiscard]] Rect CaretRect(const Rect& box, int index) const;
  [[nodiscard]] int IndexNearest(const Rect& box, Vec2 point) const;

  struct Glyph {
    char32_t character = 0;
    // Before any shrinking, as are the lengths below.
    float fontSize = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float advance = 0;
    // From the start of its line.
    float x = 0;
  };

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
    // Down from the top of the text.
    float middle = 0;
  };

  // Both answer whether the text fits with every word whole.
  bool Arrange(float shrink, Vec2 boxSize);
  bool BreakLines(float maxWidth);
  void AddLine(size_t begin, size_t end);
  // Where the line starts, at half its height.
  [[nodiscard]] Vec2 LineStart(const Rect& box, const Line& line) const;

  TextFormat format_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Vec2 size_;
  float shrink_ = 1;
};

// Whether the game's font or its fallback can show the character, or all characters of a UTF-8 text.
[[nodiscard]] bool HasGlyph(char32_t character);
[[nodiscard]] bool HasGlyphs(std::string_view text);

}  // namespace plumfall
