/*
 * Checks where layout code puts objects, mostly as world rectangles measured from the canvas
 * centre with y pointing up. The fixture's 540 by 960 screen gives a canvas of 1080 by 1920 units.
 * Some results are read straight after a resize or RebuildLayout, others after a frame has let the
 * layout settle.
 */
#include "engine/ui/interface_test.h"

namespace plumfall {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, PlacementsFollowTheParent) {
  GameObject& corner = ui::Box(canvas, "corner", 100, 50).In(kBottomRight, -10, 20);
  GameObject& band = ui::Box(canvas, "band").Dock(kTop, 200, {10, 20, 30, 0});
  GameObject& inner = ui::Group(band, "inner").Stretch({1, 2, 3, 4});
  Screen::SetSize({540, 1200});
  // The canvas is now 1080 by 2400, so its edges are at 540 and 1200. The corner box ends at 540 -
  // 10 = 530 and starts at -1200 + 20 = -1180. Insets go left, top, right, bottom.
  EXPECT_EQ(corner.WorldRect(), (Rect{{430, -1180}, {530, -1130}}));
  EXPECT_EQ(band.WorldRect(), (Rect{{-530, 980}, {510, 1180}}));
  EXPECT_EQ(inner.WorldRect(), (Rect{{-529, 984}, {507, 1178}}));
}

TEST_F(LayoutTest, NestedLayoutsSettleAtOnceAndSkipWhatIsHiddenOrFloating) {
  const auto column = ui::Column(canvas, "column", 10).Padding(5).Align(kTopLeft);
  const auto row = ui::Row(column, "row", 20);
  ui::Box(row, "a", 100, 40);
  ui::Box(row, "hidden", 500, 500).Hidden();
  ui::Box(row, "floating", 500, 500).Floating();
  GameObject& b = ui::Box(row, "b", 60, 80).Pivot(kBottomLeft);
  const auto grid = ui::Grid(column, "grid", 2, {50, 50}, {10, 10});
  for (const char* name : {"one", "two", "three"}) ui::Box(grid, name);

  RebuildLayout(column);
  // Width is 100 + 20 + 60 for the row plus 2 * 5 padding. Height is 80 for the row, 10 spacing,
  // 110 for two grid lines and 10 padding. Counting a hidden or floating box would add at least
  // 500.
  EXPECT_EQ(column.Object().Size(), (Vec2{190, 210}));
  EXPECT_EQ(b.WorldRect(), (Rect{{30, 20}, {90, 100}}));
  EXPECT_EQ(canvas.Find("three")->WorldRect(), (Rect{{-90, -100}, {-40, -50}}));
}

TEST_F(LayoutTest, AMovedChildIsLeftAloneUntilItsPlaceChanges) {
  const auto row = ui::Row(canvas, "row", 0).Fit(ContentFit::None).Size(600, 100);
  row->shareLength = true;
  GameObject& first = ui::Box(row, "first", 10, 10);
  GameObject& second = ui::Box(row, "second", 10, 10);
  RunFrame();
  EXPECT_EQ(second.Position(), (Vec2{150, 0}));

  // The row's result is unchanged, so this offset has to survive the next frame. Destroying the
  // first child changes the slot from 300 to 600 wide, and the offset is then dropped.
  second.SetPosition({150, 77});
  RunFrame();
  EXPECT_EQ(second.Position(), (Vec2{150, 77}));

  first.Destroy();
  RunFrame();
  EXPECT_EQ(second.WorldRect(), Rect::Around({}, {600, 10}));
}

TEST_F(LayoutTest, LabelsShrinkToTheirBoxAndAPopupGrowsWithItsText) {
  const std::string longText = "A sentence that is a good deal too long for one line of any popup in the game";
  const auto label = ui::Label(canvas, "label", longText).Size(300, 60);
  EXPECT_LE(label->Layout().Size().x, 300);
  EXPECT_LE(label->Layout().Size().y, 60);

  const auto popup = ui::PopupFrame(canvas.AddChild("popup"), "Title");
  const auto message = ui::Paragraph(popup.panel, "message", "Short");
  RunFrame();
  const float heightBefore = popup.panel.Object().Size().y;
  message->text = longText;
  RunFrame();
  EXPECT_GT(popup.panel.Object().Size().y, heightBefore + ui::kBody.size / 2);
  EXPECT_EQ(message->Layout().FontSize(), ui::kBody.size);
}

TEST_F(LayoutTest, ATallPopupShrinksOnlyOnAScreenTooShortForIt) {
  const auto popup = ui::PopupFrame(canvas.AddChild("popup"), "Title", {.height = 1600});
  RunFrame();
  EXPECT_EQ(popup.panel.Object().WorldRect().Height(), 1600);

  Screen::SetSize({600, 800});
  RunFrame();
  // A 600 by 800 screen gives a canvas 1440 high, from -720 to 720, which 1600 units cannot fit.
  // The panel's own scale must stay 1 all the same.
  EXPECT_LE(popup.title.Object().WorldRect().max.y, 720);
  EXPECT_GE(popup.panel.Object().WorldRect().min.y, -720);
  EXPECT_EQ(popup.panel.Object().LocalScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace plumfall
