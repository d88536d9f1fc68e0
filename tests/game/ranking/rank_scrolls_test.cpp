/*
 * These tests run the two ranking scrolls over a recycling list on a bare stage, without the
 * game's menu. One group measures the layout and the row moves of the pooled scroll; the other
 * takes the player's row through a whole move with small test rows in place of real ones. Time
 * passes only as the tests run frames or seconds, so they can stop a move at a chosen moment. Rows
 * are compared by pointer, which shows that the moved object itself arrives and not another one
 * bound to the same index.
 */
#include "engine/render/screen.h"
#include "engine/theme/theme.h"
#include "engine/ui/canvas.h"
#include "game/ranking/scrolls/visual_scroll.h"
#include "game/ranking/scrolls/visual_scroll_base.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

// Counts its lifts and settles, which take a frame each.
class TestRow : public AbsRowInScroll {
 public:
  void SetActiveVisual(bool) override {}
  void VisualOnStartMove(Action done) override { Later(std::move(done)); }
  void VisualOnEndMove(Action done) override { Later(std::move(done)); }

 private:
  void Later(Action done) { CallAfter(0, TimeMode::Scaled, std::move(done)); }
};

class TestScroll final : public VisualScrollBase<TestRow> {};

class RankScrolls : public StageTest {
 protected:
  RankScrolls() {
    Screen::SetSize({540, 960});
    canvas.Add<Canvas>();
  }

  // Rows 100 high, `spacing` apart, in a view 1000 high.
  RecyclingList& List(float spacing) {
    const auto row = [](GameObject& root) {
      ui::Place(root).Height(100);
      root.Add<TestRow>();
    };
    return *ui::LongList(canvas, "list", row, spacing).At(0, 0).Size(600, 1000);
  }

  // The scroll gets its list and blocker before it is initialized. Three rows are kept above the
  // start row, and with no spacing a row's offset is its index times 100.
  TestScroll& Ranks(int count, int start) {
    RecyclingList& list = List(0);
    auto& scroll = list.Object().Add<TestScroll>();
    scroll.scroll = list;
    scroll.objBlockInteractable = GameObject::Create("blocker");
    scroll.Initialized(count, {}, start, 3);
    return scroll;
  }

  // Members are initialized before the constructor's body runs, so the canvas exists by the time
  // the body adds its component.
  GameObject& canvas = GameObject::Create("canvas");
};

TEST_F(RankScrolls, ThePooledListLaysOutAndClampsAsMeasured) {
  RecyclingList& list = List(10);
  auto& scroll = list.Object().Add<VisualScroll>();
  scroll.space = 10;
  scroll.padding = 0;
  scroll.Initialized(100, {}, 50, 3);
  // 100 rows of 100 plus 99 gaps of 10 make 10,990.
  EXPECT_FLOAT_EQ(scroll.ContentLength(), 10'990);
  EXPECT_EQ(scroll.LimitItem(), 12);
  // The start row 50 less the three rows kept above it.
  EXPECT_EQ(scroll.StartIndex(), 47);
  EXPECT_EQ(list.FirstLiveIndex(), 47);
  const auto live = scroll.ItemActive();
  ASSERT_FALSE(live.empty());
  for (int i = 0; i < std::ssize(live); ++i) EXPECT_EQ(live[i]->Index(), 47 + i);
  // Each row takes 110 with its gap, so row 47 begins at 5,170. Row 99 would begin at 10,890 but
  // is held at 10,490, which is 500 short of the content's end.
  EXPECT_FLOAT_EQ(scroll.getPositionContent(47), 5'170);
  EXPECT_FLOAT_EQ(scroll.getPositionContent(99), 10'490);
}

TEST_F(RankScrolls, ASmoothScrollTakesItsDistanceOverTheCurvesSpeed) {
  RecyclingList& list = List(0);
  auto& scroll = list.Object().Add<VisualScroll>();
  scroll.Initialized(100, {}, 0, 0);
  bool isDone = false;
  scroll.scrollTo(1000.0f, [&] { isDone = true; });
  // The two checks bracket the duration: 1000 units take more than 0.9 and at most 1.05 seconds.
  RunSeconds(0.9f);
  EXPECT_FALSE(isDone);
  RunSeconds(0.15f);
  EXPECT_TRUE(isDone);
  EXPECT_FLOAT_EQ(list.View().Offset(), 1000);

  bool isMoved = false;
  // At offset 1000 the view shows rows 10 to 19, so row 90 has nothing to animate and the callback
  // runs inside the call.
  scroll.MoveRowTo(90, 2, 3, [&] { isMoved = true; });
  EXPECT_TRUE(isMoved) << "a row out of view only reports";
}

TEST_F(RankScrolls, ARowMovesToItsNewPlaceAndTheOthersMakeRoom) {
  RecyclingList& list = List(0);
  auto& scroll = list.Object().Add<VisualScroll>();
  scroll.Initialized(100, {}, 0, 0);
  bool isMoved = false;
  GameObject* row = list.RowAt(6);
  scroll.MoveRowTo(6, 2, 1, [&] { isMoved = true; });
  // The view is switched off for the length of the move, so it must be on again once the callback
  // has run.
  EXPECT_FALSE(list.View().IsEnabled());
  RunSeconds(3);
  ASSERT_TRUE(isMoved);
  EXPECT_EQ(list.RowAt(2), row);
  EXPECT_TRUE(list.View().IsEnabled());
  EXPECT_FLOAT_EQ(list.View().Offset(), 0) << "a climb in view keeps the top in view";

  // From 8 rows down, a fall of 20 rows with 3 kept above scrolls the content 17 rows further.
  list.View().SetOffset(800);
  // The list needs some frames to bind the rows at the new offset; row 10 has to be in view, or
  // the move would only report.
  RunSeconds(0.1f);
  isMoved = false;
  scroll.MoveRowTo(10, 30, 3, [&] { isMoved = true; });
  RunSeconds(5);
  ASSERT_TRUE(isMoved);
  // The row stood two rows below the top before the move and stands five below it after: row 30
  // begins at 3000, the view at 2500.
  EXPECT_FLOAT_EQ(list.View().Offset(), 800 + 1700);
}

TEST_F(RankScrolls, AMoveToTheStartIsDoneAtOnceWithoutTheBlocker) {
  TestScroll& scroll = Ranks(100, 40);
  bool isDone = false;
  scroll.ScrollToEnd(40, [&] { isDone = true; });
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(scroll.objBlockInteractable->ActiveSelf());
}

TEST_F(RankScrolls, AClimbLiftsScrollsFliesAndSettles) {
  // One place up, a long climb and a fall. The steps between are 0, 19 and 19, so the shortest
  // move must work without any.
  for (const int end : {39, 20, 60}) {
    TestScroll& scroll = Ranks(100, 40);
    GameObject* row = scroll.scroll->RowAt(40);
    int dones = 0;
    scroll.ScrollToEnd(end, [&] { ++dones; });
    EXPECT_TRUE(scroll.objBlockInteractable->ActiveSelf());
    EXPECT_EQ(scroll.stepMove, std::abs(end - 40) - 1);
    RunSeconds(10);
    EXPECT_EQ(dones, 1) << end;
    EXPECT_EQ(scroll.Start(), end);
    EXPECT_FALSE(scroll.IsMoving());
    EXPECT_EQ(scroll.scroll->RowAt(end), row) << end;
    // The list is destroyed and a frame run before the next round builds another one on the same
    // canvas.
    scroll.scroll->Object().Destroy();
    RunFrame();
  }
}

TEST_F(RankScrolls, DisablingBeforeTheLiftCancelsTheMove) {
  TestScroll& scroll = Ranks(100, 40);
  bool isDone = false;
  scroll.ScrollToEnd(10, [&] { isDone = true; });
  // After 0.2 seconds the row has not yet left the list, so a cancel leaves it where it was and
  // the callback is never called.
  RunSeconds(0.2f);
  scroll.SetEnabled(false);
  RunSeconds(5);
  EXPECT_FALSE(isDone);
  EXPECT_EQ(scroll.scroll->RowAt(40) != nullptr, true);
}

TEST_F(RankScrolls, DisablingDuringTheFlightPutsTheRowBack) {
  TestScroll& scroll = Ranks(100, 40);
  GameObject* row = scroll.scroll->RowAt(40);
  scroll.ScrollToEnd(39, {});
  // By 0.6 seconds the row is out of the list and in flight. Disabling must return it within the
  // call itself, as no frame runs before the last check.
  RunSeconds(0.6f);
  ASSERT_EQ(scroll.scroll->RowAt(40), nullptr) << "lifted";
  scroll.SetEnabled(false);
  EXPECT_EQ(scroll.scroll->RowAt(40), row);
}

TEST_F(RankScrolls, NearTheEndTheStartRowIsTheLastThatFits) {
  // Rows 89 to 98 are the ten that end with the start row, as 98 - 9 = 89. Keeping three above
  // would have given 95.
  TestScroll& scroll = Ranks(100, 98);
  // Ten rows fit the view, and so the start row is the last in view rather than the fourth.
  EXPECT_EQ(scroll.getIdx(98, 3), 89);
  EXPECT_EQ(scroll.getIdx(40, 3), 37);
}

}  // namespace
}  // namespace plumfall
