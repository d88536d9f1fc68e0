/*
 * Checks text layout mostly through widths, line counts and font sizes, which need no drawing, and
 * looks at pixels just for the outline. Expected widths are measured with the same layout code
 * instead of being written down, so the tests hold for other font metrics. Malformed input is
 * included, since it has to come out as ordinary text.
 */
#include "engine/render/render_test.h"
#include "engine/render/text/text_renderer.h"

namespace plumfall {
namespace {

using TextDrawing = RenderTest;

float WidthOf(std::string_view text, const TextFormat& format = {}) { return TextLayout(text, format).Size().x; }

TEST_F(TextDrawing, LinesBreakAtSpacesAndOnlyOtherwiseInsideWords) {
  // The box is exactly as wide as two words. Spaces at the end of a line therefore must not count
  // towards its width, or the third case would need a second line.
  const Vec2 box{WidthOf("merge fruit"), kUnbounded};
  const std::pair<const char*, int> cases[] = {
      {"", 1},       {"merge fruit", 1},     {"merge fruit   ", 1},       {"merge fruit merge fruit", 2},
      {"a\n\nb", 3}, {"mergemergemerge", 2}, {"くだものをあわせよう", 3}, {"\xff\xfe", 1},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout(text, {}, box);
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, box.x + 0.1f) << text;
  }
  EXPECT_EQ(TextLayout("merge fruit merge", {.wrap = false}, box).LineCount(), 1);
  // No character fits a box without width, yet each line still takes one, so the layout comes to
  // an end with three lines.
  EXPECT_EQ(TextLayout("abc", {}, {0, 0}).LineCount(), 3);
}

TEST_F(TextDrawing, BestFitShrinksJustEnoughAndKeepsWordsWhole) {
  const TextFormat format{.fontSize = 80, .bestFit = true, .minFontSize = 20};
  const float width = WidthOf("Watermelon", format);
  EXPECT_EQ(TextLayout("Watermelon", format, {width, 500}).FontSize(), 80);
  // Half the width needs about half the size, 40. A single line shows that the text was shrunk and
  // the word not broken.
  const TextLayout halved("Watermelon", format, {width / 2, 500});
  EXPECT_NEAR(halved.FontSize(), 40, 1);
  EXPECT_EQ(halved.LineCount(), 1);
  // Nothing fits here, so the size stops at the minimum and the text may run over.
  EXPECT_EQ(TextLayout("Watermelon", format, {5, 5}).FontSize(), 20);
}

TEST_F(TextDrawing, KnownTagsStyleAndEverythingElseIsText) {
  EXPECT_EQ(WidthOf("<color=#ff0000>100</color>"), WidthOf("100"));
  EXPECT_FLOAT_EQ(WidthOf("<size=200%>100</size>"), 2 * WidthOf("100"));
  EXPECT_GT(WidthOf("<b>100</b>"), WidthOf("100"));
  // A bad colour, a negative size, an unclosed tag and an empty one: each must measure the same as
  // with tags switched off.
  for (const char* text : {"1 < 2 > 0", "<color=#12>a", "<size=-4>a", "<b", "<>"}) {
    EXPECT_EQ(WidthOf(text), WidthOf(text, {.richText = false})) << text;
  }
}

TEST_F(TextDrawing, PairsAreKernedAndTheFallbackFillsGaps) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  EXPECT_TRUE(HasGlyphs("Größe Tiếng Việt すもも\n"));
  EXPECT_FALSE(HasGlyph(U'\U0001F351'));
}

TEST_F(TextDrawing, AClickFindsTheCaretThatWasDrawnThere) {
  const Rect box{{0, 0}, {400, 200}};
  const TextLayout layout("héllo\nyou", {}, box.Size());
  // There are nine characters including the line break, so ten caret places. The index counts
  // characters and not bytes, as é takes two bytes in UTF-8. Places 5 and 6 lie on either side of
  // the break, on different lines.
  for (int index = 0; index <= 9; ++index)
    EXPECT_EQ(layout.IndexNearest(box, layout.CaretRect(box, index).Center()), index);
}

TEST_F(TextDrawing, ACapitalIsCentredInsideAnEvenOutline) {
  Screen::SetSize({540, 960});
  auto& label = GameObject::Create("label").Add<TextRenderer>("<color=red>H</color>");
  label.format.fontSize = 200;
  label.paint = {.outlineWidth = 12, .outlineColor = kBlue};
  const Picture shot = CaptureScreen();
  const auto boundsOf = [&](Color color) {
    // The unbounded minimum marks that no pixel has been found yet. The first match replaces it
    // with a rectangle of no size, which then grows.
    Rect bounds{{kUnbounded, kUnbounded}, {}};
    for (int i = 0; i < std::ssize(shot.Pixels()); ++i) {
      if (shot.Pixels()[i] != Pixel::From(color)) continue;
      // The window is 540 pixels wide, so pixel 1085 is column 5 of row 2, with its centre at
      // (5.5, 2.5).
      const Vec2 point{i % 540 + 0.5f, i / 540 + 0.5f};
      bounds = (bounds.min.x == kUnbounded ? Rect{point, point} : bounds).Including(point);
    }
    return bounds;
  };
  EXPECT_LT(Distance(boundsOf(kRed).Center(), {270, 480}), 1.5f);
  EXPECT_LT(Distance(boundsOf(kBlue).Center(), boundsOf(kRed).Center()), 1);
  // The outline adds 12 to the whole width, and as both centres agree, that is about 6 on each
  // side.
  EXPECT_NEAR(boundsOf(kBlue).Width() - boundsOf(kRed).Width(), 12, 1.5f);
}

}  // namespace
}  // namespace plumfall
