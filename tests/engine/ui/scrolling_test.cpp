/*
 * Exercises scroll views filled with real buttons, and recycling lists that show many rows through
 * few objects. Offset is the distance scrolled from the start, so dragging up the screen increases
 * it. ListOfButtons and LongList build the two kinds of list, and ExpectRowsInPlace compares a
 * recycling list's live rows with its offset. Shared counters record clicks and the row objects
 * built.
 */
#include "engine/ui/interface_test.h"

namespace plumfall {
namespace {

// Both lists show 600 units at a time.
class ScrollingTest : public InterfaceTest {
 protected:
  // Ten buttons of 600 make 6000 units of content, so the largest offset is 6000 - 600 = 5400. The
  // layout is rebuilt at once so that a test can use the content before a frame has run.
  ui::Widget<ScrollView> ListOfButtons(GameObject& parent, Axis axis = Axis::Vertical) {
    const auto view = ui::ScrollList(parent, "list", 0, axis).At(0, 0).Size(600);
    for (int i = 0; i < 10; ++i) Counted(ui::TextButton(*view->content, "button", "Buy").Size(600));
    RebuildLayout(view);
    return view;
  }

  // Rows are 100 apart, and named after the position that they show.
  RecyclingList& LongList(int count, int firstIndex = 0) {
    // Runs once per row object, not per index, so `rowsBuilt` measures how well objects are
    // reused.
    const auto row = [this](GameObject& root) {
      ++rowsBuilt;
      ui::Place(root).Height(100);
    };
    RecyclingList& list = *ui::LongList(canvas, "list", row, 0).At(0, 0).Size(600);
    list.Initialize(
        count, [](GameObject& shown, int index) { shown.name = std::to_string(index); }, firstIndex);
    return list;
  }

  // The live rows must cover the visible stretch, or the whole list if it is shorter, and the
  // content's children must be in index order. The view's top is at 300, so at offset 250 row 3
  // has its top at 300 + 250 - 300 = 250.
  static void ExpectRowsInPlace(const RecyclingList& list) {
    const float offset = list.View().Offset();
    EXPECT_LE(list.FirstLiveIndex() * 100, offset);
    EXPECT_GE((list.FirstLiveIndex() + list.LiveCount()) * 100, std::min(offset + 600, list.Count() * 100.0f));
    for (int child = 0; child < list.LiveCount(); ++child) {
      const int index = list.FirstLiveIndex() + child;
      const GameObject& row = list.View().content->Child(child);
      EXPECT_EQ(row.name, std::to_string(index));
      EXPECT_NEAR(row.WorldRect().max.y, 300 + offset - index * 100, 0.1f);
    }
  }

  int rowsBuilt = 0;
};

TEST_F(ScrollingTest, ADragOverAButtonScrollsAndCoastsButAWobbleStillClicks) {
  const auto view = ListOfButtons(canvas);
  // Ten units are too few to start a scroll, so the button keeps the press.
  Drag({0, 0}, {0, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->Offset(), 0);

  Pull({0, -200}, {0, 200});
  EXPECT_NEAR(view->Offset(), 400, 1);
  Send(PointerAction::Up, {0, 200});
  RunSeconds(5);
  const float restingAt = view->Offset();
  // The finger moved the content by 400, so more than 400 further units come from coasting.
  EXPECT_GT(restingAt, 800);
  RunSeconds(1);
  EXPECT_EQ(view->Offset(), restingAt);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollingTest, TheEndsGiveWayAndSpringBackEvenWhileTheGameIsPaused) {
  const auto view = ListOfButtons(canvas);
  Time::SetScale(0);
  Pull({0, 200}, {0, -200});
  // Pulled 400 past the start, the content follows by less than 300, because it resists beyond its
  // end.
  EXPECT_LT(view->Offset(), -50);
  EXPECT_GT(view->Offset(), -300);
  Send(PointerAction::Up, {0, -200});
  RunSeconds(1);
  EXPECT_NEAR(view->Offset(), 0, 0.01f);

  // Position 0 is the far end, offset 5400, so this drag pulls past the other limit.
  view->SetNormalizedPosition(0);
  Drag({0, -200}, {0, 200});
  RunSeconds(1);
  EXPECT_NEAR(view->Offset(), 5400, 0.01f);
}

TEST_F(ScrollingTest, TheWheelScrollsTheViewUnderThePointerAndStopsAtTheEnd) {
  const auto view = ListOfButtons(canvas);
  const auto turn = [&](Vec2 point, float notches) {
    Input::Feed(WheelEvent{InterfaceToScreen(point), {0, notches}});
    RunSeconds(1);
    return view->Offset();
  };
  // The list reaches up to 300, so a wheel turn at 500 must not move it.
  EXPECT_EQ(turn({0, 500}, -1), 0);
  EXPECT_GT(turn({0, 0}, -1), 100);
  EXPECT_NEAR(turn({0, 0}, 9), 0, 0.01f);
}

TEST_F(ScrollingTest, NestedViewsShareDragsByDirectionAndAButtonAroundThemIsNotClicked) {
  const auto outer = ListOfButtons(Counted(ui::Clickable(ui::Group(canvas, "card"))));
  const auto inner = ListOfButtons(outer->content->Child(0), Axis::Horizontal);
  Drag({200, 0}, {-200, 30});
  EXPECT_GT(inner->Offset(), 300);
  EXPECT_EQ(outer->Offset(), 0);
  Drag({0, -200}, {30, 200});
  EXPECT_GT(outer->Offset(), 300);
  // The card and the buttons of both lists share this counter, so zero covers them together.
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollingTest, ThousandsOfRowsShareAHandfulOfObjects) {
  RecyclingList& list = LongList(5000, 2500);
  EXPECT_EQ(list.FirstLiveIndex(), 2500);
  // More than four rows go by in either direction, so rows are recycled at both ends.
  for (const float travel : {450.0f, -430.0f}) {
    Drag({0, -travel / 2}, {0, travel / 2});
    RunSeconds(0.5f);
    ExpectRowsInPlace(list);
  }

  list.JumpTo(4999);
  // The last offset shows six full rows, 4994 to 4999, so the jump stops short of putting 4999 at
  // the top.
  EXPECT_EQ(list.FirstLiveIndex(), 4994);
  list.SetCount(3);
  EXPECT_EQ(list.LiveCount(), 3);
  ExpectRowsInPlace(list);
  list.SetCount(0);
  EXPECT_EQ(list.RowAt(0), nullptr);
  // Between two row positions, 600 units touch seven rows of 100, so seven objects are enough.
  EXPECT_LE(rowsBuilt, 7);
}

TEST_F(ScrollingTest, ScrollToKeepsItsSpeedAndAlwaysReportsItsEnd) {
  RecyclingList& list = LongList(100);
  int done = 0;
  list.ScrollTo(10, 1000, [&] { ++done; });
  RunSeconds(0.5f);
  EXPECT_NEAR(list.View().Offset(), 500, 1);
  RunSeconds(0.6f);
  EXPECT_NEAR(list.View().Offset(), 1000, 0.01f);

  list.ScrollTo(100, 1000, [&] { ++done; });
  // This replaces the scroll above before a frame has run. The last offset is 100 * 100 - 600 =
  // 9400, and the trailing 3 keeps the view three rows before it, at 9100. A final count of 3
  // means that the replaced scroll reported its end too.
  list.ScrollTo(
      99, 1e6f, [&] { ++done; }, 3);
  RunFrame();
  EXPECT_NEAR(list.View().Offset(), 9100, 0.01f);
  EXPECT_EQ(done, 3);
}

TEST_F(ScrollingTest, ALiftedRowStaysPutWhileAFrozenListMovesBeneathIt) {
  RecyclingList& list = LongList(100, 50);
  // Disabling the view stops drags, while ScrollTo still works.
  list.View().SetEnabled(false);
  GameObject& row = *list.LiftRow(52);
  Drag({0, -200}, {0, 200});
  EXPECT_EQ(list.FirstLiveIndex(), 50);

  list.ScrollTo(20, 6000);
  RunSeconds(1);
  EXPECT_EQ(row.name, "52");
  // At offset 5000 the top of row 52 was at 300 + 5000 - 5200 = 100 and its centre at 50, where
  // the lifted row must remain.
  EXPECT_NEAR(row.Position().y, 50, 0.01f);
  EXPECT_EQ(list.PlaceInView(21), (Vec2{0, 150}));

  list.DropRow(row, 21);
  EXPECT_EQ(list.RowAt(21), &row);
  // Rows are bound again, so the dropped row must now carry the name 21 in place of 52.
  list.Refresh();
  ExpectRowsInPlace(list);
}

}  // namespace
}  // namespace plumfall
