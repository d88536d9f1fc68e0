/*
 * Covers the helpers that scenes are built from: list views, pools and spawning, event triggers,
 * delayed destruction, the camera fit and the animation handle. Most tests make a few objects, let
 * frames or seconds pass, then look at which objects exist and are active. Destruction takes
 * effect when a frame runs, so tests that count children run one first. Row is the common guinea
 * pig, used both as a live object to clone and through a builder function.
 */
#include "core/scene/scene_helpers.h"
#include "core/core_test.h"
#include "core/events/touch_controller.h"
#include "core/scene/animation_handle.h"
#include "core/scene/camera_manager.h"
#include "core/scene/factory_object.h"
#include "core/scene/quadrangle.h"
#include "core/util/master_extention.h"
#include "core/util/master_helper.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace plumfall {
namespace {

struct Row : Component {
  // The copy gets a fresh Row, so the press count does not carry over.
  void CloneOnto(GameObject& copy) const override { copy.Add<Row>(); }
  void OnPress(const PointerData&) { ++presses; }

  int presses = 0;
};

void BuildRow(GameObject& root) { root.Add<Row>(); }

using SceneHelperTest = CoreTest;

TEST_F(SceneHelperTest, AListViewReusesGrowsAndHides) {
  // Generic, so that the same steps run with a live row and with a builder as the source.
  const auto exercise = [](auto&& source) {
    GameObject& holder = GameObject::Create("holder");
    std::vector<Handle<Row>> rows;
    const auto show = [](Row& row, int) { row.Object().SetActive(true); };
    // Three rows are made, the next call grows them to five, and the last needs two. The other
    // three are hidden rather than destroyed, so the holder keeps five children but finds only two
    // active rows.
    MasterHelper::InitListObj(3, source, rows, holder, show);
    MasterHelper::InitListObj(std::vector<int>(5), source, rows, holder, show);
    MasterHelper::InitListObjTween(2, source, rows, holder, show);
    EXPECT_EQ(holder.ChildCount(), 5);
    EXPECT_EQ(holder.GetAllInChildren<Row>(), (std::vector{rows[0].Get(), rows[1].Get()}));
  };
  Row& live = Make<Row>();
  exercise(live);
  // A live source is switched off once it serves as the model, so it does not appear beside its
  // copies.
  EXPECT_FALSE(live.Object().ActiveSelf());
  exercise(BuildRow);
}

TEST_F(SceneHelperTest, APoolFillsTrimsAndHandsOutTheOldest) {
  auto& pool = Make<PoolT<Row>>();
  pool.sourceTemplate = BuildRow;
  pool.limit = 5;
  pool.numOfInit = 3;
  // The first reset fills the pool up to the limit of 5. The second trims it to numOfInit, 3, and
  // the surplus is gone after a frame.
  pool.ResetPool(true);
  EXPECT_EQ(pool.IdleCount(), 5);
  pool.ResetPool(true);
  RunFrame();
  EXPECT_EQ(pool.Object().ChildCount(), 3);
  // Destroys an idle object behind the pool's back. The pool must pass over it and hand out the
  // oldest survivor, which has become child 0.
  pool.Object().Child(0).Destroy();
  RunFrame();
  EXPECT_EQ(&pool.GetPoolObject().Object(), &pool.Object().Child(0));
  EXPECT_TRUE(pool.Object().Child(0).ActiveSelf());
}

TEST_F(SceneHelperTest, ALateDespawnSparesTheNextUser) {
  Make<SpawnPool>().AddTemplate("row", BuildRow);
  Row* row = FactoryObject::Spawn<Row>("object", "row");
  // The despawn due in one second is still pending when the row is returned at once and spawned
  // again. When that second passes, it must not switch off the row's new user.
  FactoryObject::Despawn("object", row->Object(), 1);
  FactoryObject::Despawn("object", row->Object());
  EXPECT_EQ(FactoryObject::Spawn<Row>("object", "row", {nullptr, Vec2{1, 2}, 90}), row);
  RunSeconds(2);
  EXPECT_TRUE(row->Object().ActiveSelf());
  EXPECT_EQ(row->Object().Position(), (Vec2{1, 2}));
  // A live object can serve as the template in place of a registered name.
  EXPECT_NE(FactoryObject::Spawn<Row>("object", GameObject::Create("live").Add<Row>().Object()), nullptr);
  EXPECT_THROW(FactoryObject::Spawn<Row>("nowhere", "row"), std::invalid_argument);
}

TEST_F(SceneHelperTest, ATriggerCallsOnlyTheListenersOfThatEvent) {
  Row& row = Make<Row>();
  MasterExtention::AddEventTriggerListener(row.Object(), EventTriggerType::PointerDown, &row, &Row::OnPress);
  auto& trigger = row.Object().Require<EventTrigger>();
  trigger.OnPointerDown({});
  // Neither this release nor the press after the removal may count, which leaves one press.
  trigger.OnPointerUp({});
  MasterExtention::RemoveEventTriggerListener(trigger, EventTriggerType::PointerDown, &row, &Row::OnPress);
  trigger.OnPointerDown({});
  EXPECT_EQ(row.presses, 1);
}

TEST_F(SceneHelperTest, AQuadrangleContainsItsInside) {
  const Quadrangle outline(Vec2{});
  // Together the points place the edge between 0.5 and 1 along the x axis, and between 0.4 and 0.6
  // on the diagonal.
  for (const Vec2 point : {Vec2{0, 0}, {0.5f, 0}, {0.4f, 0.4f}}) EXPECT_TRUE(outline.IsContains(point));
  for (const Vec2 point : {Vec2{2, 0}, {0.6f, 0.6f}, {1, 0}}) EXPECT_FALSE(outline.IsContains(point));
}

TEST_F(SceneHelperTest, APausedGameDoesNotHoldBackADelayedDestroy) {
  const Handle<DestroyAfterDelay> doomed = GameObject::Create("puff").Add<DestroyAfterDelay>(1.5f);
  // Stops scaled time, so the 1.5 second delay has to run on unscaled time: the object is there
  // after 1.4 seconds and gone after 1.6.
  Time::SetScale(0);
  RunSeconds(1.4f);
  EXPECT_TRUE(doomed);
  RunSeconds(0.2f);
  EXPECT_FALSE(doomed);
}

TEST_F(SceneHelperTest, TheCameraFitsTheWidthAndFollowsAResize) {
  auto& cameras = Instantiate<CameraManager>(BuildCameraManager, nullptr);
  Screen::SetSize({1080, 1920});
  // The rectangle sets how much is shown, 10 units across, while the camera stands at the second
  // argument and not at the rectangle's centre.
  cameras.SetView(Rect::Around({7, 7}, {10, 3}), {0, 1});
  EXPECT_NEAR(cameras.GetSizeOrthor().x, 10, 1e-4);
  EXPECT_EQ(cameras.mainCamera->Object().Position(), (Vec2{0, 1}));
  // SetView is not called again, so the camera itself has to react to the new size.
  Screen::SetSize({1536, 2048});
  EXPECT_NEAR(cameras.mainCamera->OrthographicSize(), 9.167, 1e-3);
}

class AnimationHandleTest : public CoreTest {
 protected:
  AnimationHandleTest() {
    figure.AddClip("idle", 1).Event(0.5f, "blink");
    figure.AddClip("jump", 0.5f);
  }

  // Declared before the handle, which is added to this figure's object. Members are built in this
  // order, and both before the constructor body.
  Figure& figure = Make<Figure>();
  AnimationHandle& handle = figure.Object().Add<AnimationHandle>();
};

TEST_F(AnimationHandleTest, ALoopIsNotRestartedButAOneOffEnds) {
  int blinks = 0;
  handle.AddEventListener(&handle, [&](const FigureEvent&) { ++blinks; });
  // The second call must let the running loop go on: 0.3 and 0.3 seconds pass the blink at 0.5
  // once. A restart would reach only 0.3 and give no blink.
  for (int i = 0; i < 2; ++i) {
    handle.PlayAnimation("idle");
    RunSeconds(0.3f);
  }
  EXPECT_EQ(blinks, 1);

  for (const bool isLastState : {false, true}) {
    // The clip lasts 0.5 seconds, so it is over after 0.6. The last argument decides whether it
    // stays as the current clip or the track is cleared.
    handle.PlayAnimation("jump", 0, 1, false, isLastState);
    RunSeconds(0.6f);
    EXPECT_EQ(figure.CurrentClip(1), isLastState ? "jump" : "");
  }
  // An unknown name clears the track, even though the jump was being held there.
  handle.PlayAnimation("unknown");
  EXPECT_EQ(figure.CurrentClip(1), "");
}

TEST_F(AnimationHandleTest, ANewFillReplacesTheRunningOne) {
  const auto& body = figure.Object().AddChild("body").Add<SpriteRenderer>();
  handle.SetValueColor(1);
  RunSeconds(0.2f);
  const float partWay = handle.GetValueColor();
  // Asked for while the first fill is still rising. The value must turn back at once and settle at
  // exactly 0.25, which it would not do if both fills kept running.
  handle.SetValueColor(0.25f);
  RunFrame();
  EXPECT_LT(handle.GetValueColor(), partWay);
  RunSeconds(0.4f);
  EXPECT_EQ(body.flash, kBlack.WithAlpha(0.25f));
}

}  // namespace
}  // namespace plumfall
