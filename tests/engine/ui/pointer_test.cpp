/*
 * Follows pointer events from the input queue through the raycast to the handler that receives
 * them. Queue feeds an event without running a frame, so several can land in one frame, while Send
 * runs a frame after each. Raycasts and taps use canvas units from the centre, whereas
 * Input::PointerPosition reports screen pixels.
 */
#include "engine/ui/interface_test.h"

namespace plumfall {
namespace {

using PointerTest = InterfaceTest;
using enum PointerAction;

// Logs the calls in order as one string, so that a missing, extra or misplaced event shows up in a
// single comparison.
struct Recorder : Component, PressHandler {
  void OnPointerDown(const PointerData&) override { calls += "down "; }
  void OnPointerUp(const PointerData&) override { calls += "up "; }
  void OnPointerClick(const PointerData&) override { calls += "click "; }

  std::string calls;
};

TEST_F(PointerTest, APressAndReleaseInOneFrameAreBothSeen) {
  Counted(ui::TextButton(canvas, "play", "Play"));
  // Queued without a frame, so that the press and the release arrive together.
  Queue(Down, {});
  Send(Up, {});
  EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && Input::PointerUp());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{270, 480}));
  EXPECT_EQ(clicks, 1);

  RunFrame();
  EXPECT_FALSE(Input::PointerDown() || Input::PointerHeld() || Input::PointerUp());
}

TEST_F(PointerTest, EventsBubbleAndTheReleaseGoesToThePressedObject) {
  const auto parent = ui::Make<Recorder>(canvas, "parent");
  ui::Panel(parent, "panel").Size(200);
  const auto other = ui::Make<Recorder>(canvas, "other").Size(200).At(400, 0);
  other.Object().Add<HitArea>();

  Tap({0, 0});
  Drag({0, 0}, {400, 0});
  // The panel has no handler, so its parent gets the events. The drag ends over `other`, which
  // hears nothing, and the parent gets the release without a click.
  EXPECT_EQ(parent->calls, "down up click down up ");
  EXPECT_EQ(other->calls, "");
}

TEST_F(PointerTest, MinimisingEndsAPressWithoutAClick) {
  const auto recorder = ui::Make<Recorder>(canvas, "recorder").Size(200);
  recorder.Object().Add<HitArea>();
  Send(Down, {});
  Input::Feed(MinimizeEvent{});
  // The press has already ended, so this late release must not add a second "up".
  Send(Up, {});
  EXPECT_EQ(recorder->calls, "down up ");
}

TEST_F(PointerTest, TheRayFollowsOrderGroupsMasksAndScale) {
  GameObject& lower = ui::Panel(canvas, "lower");
  GameObject& holder = ui::Box(canvas, "holder", 100, 100);
  GameObject& upper = ui::Panel(holder, "upper");
  ui::Label(canvas, "decoration", "Lets the pointer through");
  // The front object comes first. The label is drawn last but is absent, since it takes no
  // pointer.
  EXPECT_EQ(RaycastAll({}), (std::vector{&upper, &lower}));

  holder.Add<RectMask>();
  EXPECT_EQ(Raycast({40, 0}), &upper);
  // The mask is 100 wide and ends at 50, so a point at 60 misses the upper panel.
  EXPECT_EQ(Raycast({60, 0}), &lower);

  auto& group = holder.Add<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(Raycast({}), &lower);
  group.blocksRaycasts = true;

  // Sorting order 1 lifts the lower panel above its later sibling.
  lower.Add<Canvas>(1);
  EXPECT_EQ(Raycast({}), &lower);
  lower.SetLocalScale(0);
  EXPECT_EQ(Raycast({}), &upper);
}

TEST_F(PointerTest, TheTapThatClosesAPopupIsNotOneOnTheBoard) {
  GameObject& root = canvas.AddChild("popup");
  const auto popup = ui::PopupFrame(root, "Title");
  popup.closeButton->onClick.Connect(&root, [&] { root.SetActive(false); });
  Tap(popup.closeButton->Object());
  EXPECT_FALSE(root.ActiveSelf());
  // The popup is already inactive, but the answer holds for the rest of this frame, so that game
  // code running after the click still sees the tap as taken.
  EXPECT_TRUE(IsPointerOverInterface());
  RunFrame();
  EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(PointerTest, TapsFollowAResizeAndAVeilCoversTheSidesOfAWideWindow) {
  const auto button = Counted(ui::IconButton(canvas, "pause", "icons/pause").In(kTopRight));
  Screen::SetSize({1600, 800});
  EXPECT_EQ(canvas.Size(), (Vec2{1080, 1440}));
  Tap({500, 680});
  EXPECT_EQ(clicks, 1);

  GameObject& dim = ui::Dim(canvas);
  Tap(button);
  EXPECT_EQ(clicks, 1);
  // The 800 pixel height shows 1440 units, so the 1600 pixel width shows 2880. The point at -1400
  // is inside the window but far outside the canvas, which ends at -540.
  EXPECT_EQ(Raycast({-1400, 0}), &dim);
}

}  // namespace
}  // namespace plumfall
