/*
 * Checks single board components without playing a level: water springs, the bug mission, a sprite
 * bar and a prop's burst. Each test builds its objects by hand, sets the fields the component
 * reads, then advances time with RunFrame or RunSeconds, since routines, delayed texts and
 * destruction need time to run.
 */
#include "engine/render/effects/spline_renderer.h"
#include "engine/ui/text.h"
#include "game/play/items/bug_mission.h"
#include "game/play/items/effect_parts.h"
#include "game/play/items/props.h"
#include "game/play/water/water_shape_controller.h"
#include "support/log_watch.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

class BoardParts : public StageTest {};

TEST_F(BoardParts, WaterSpringsStandEvenlyAndSpreadTheHeightsOfTheStepBefore) {
  GameObject& root = GameObject::Create("water");
  auto& outline = root.Add<SplineRenderer>();
  outline.points = {{{0, -1}}, {{0, 0}}, {{4, 0}}, {{4, -1}}};
  auto& shape = root.Add<WaterShapeController>();
  shape.spriteShapeController = outline;
  shape.wavePoints = root.AddChild("wavePoints");
  shape.wavePointPref = [](GameObject& point) { point.Add<WaterSpring>(); };
  shape.WavesCount = 7;
  RunSeconds(0.1f);
  // The waves are made again with fewer springs, so the earlier ones must be cleared: 3 waves and
  // two ends make 5 springs, at x 0, 1, 2, 3 and 4.
  shape.WavesCount = 3;
  shape.StartRoutine(shape.CreateWaves());
  RunSeconds(0.1f);
  ASSERT_EQ(shape.springs.size(), 5u);
  // Point 0 is a bottom corner, so spring i drives point i + 1.
  EXPECT_EQ(outline.points.at(3).position, (Vec2{2, 0}));

  shape.springs[2]->Object().SetLocalPosition({2, 1});
  // Index 5 is one past the last spring, so this splash must change nothing.
  shape.Splash(5, 9);
  RunFrame();
  EXPECT_FLOAT_EQ(outline.points[3].position.y, 0.9f);
  EXPECT_FLOAT_EQ(shape.springs[1]->velocity, 0.006f);
  // The fall from 1 to 0.9 gives -0.1, and each of the two neighbours takes another 0.006.
  EXPECT_FLOAT_EQ(shape.springs[2]->velocity, -0.112f);
  EXPECT_EQ(shape.springs[4]->velocity, 0);
}

TEST_F(BoardParts, ABugMissionCountsAtOnceAndShowsItASecondLater) {
  auto& mission = Instantiate<BugMission>(
      [](GameObject& root) {
        AddBugMission(root, {{BugTypes::Worm, 1}, {BugTypes::Ant, 1}});
      },
      nullptr);
  RunFrame();
  mission.CheckAndCreateBugs(BugTypes::None, {});
  // Only one worm is wanted, so the second must not take the amount below 0.
  for (int i = 0; i < 2; ++i) mission.CheckAndCreateBugs(BugTypes::Worm, {});
  EXPECT_EQ(mission.requiredBugs[0].requiredAmount, 0);
  EXPECT_EQ(mission.requiredBugs[0].requiredAmountText->text, "1");
  EXPECT_FALSE(WasLogged("Bug Collect Complete!!"));
  RunSeconds(1.1f);
  EXPECT_EQ(mission.requiredBugs[0].requiredAmountText->text, "0");
  mission.CollectBug(BugTypes::Ant);
  EXPECT_TRUE(WasLogged("Bug Collect Complete!!"));

  GameObject& carrier = Instantiate(mission.bugsTemplates[0], nullptr);
  const Handle<Bugs> bug = carrier.GetInChildren<Bugs>();
  bug->HandleMergeNearBug();
  RunSeconds(2.6f);
  EXPECT_FALSE(bug);
  EXPECT_LT(Distance(carrier.Position(), {0, 4.5f}), 0.01f);
}

TEST_F(BoardParts, ASpriteBarTrailsItsFillAndHidesItself) {
  GameObject& root = GameObject::Create("bar");
  auto& bar = root.Add<SpriteBar>();
  bar.fillbar = root.AddChild("fill");
  bar.shrinkBar = root.AddChild("trail");
  bar.shrinkTime = 1;
  bar.Initialize();
  // A fill below zero is held at 0. The fill drops at once, while the trail is still full at 0.9
  // s, just before shrinkTime is over.
  bar.UpdateBar(-2);
  RunSeconds(0.9f);
  EXPECT_EQ(bar.fillbar->LocalScale(), (Vec2{0, 1}));
  EXPECT_EQ(bar.shrinkBar->LocalScale().x, 1);
  RunSeconds(2);
  EXPECT_LT(bar.shrinkBar->LocalScale().x, 0.01f);
  EXPECT_TRUE(root.ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(BoardParts, APropBurstsUnlessItIsTakenAwayForAReplay) {
  for (const bool forReplay : {false, true}) {
    int bursts = 0;
    auto& box = GameObject::Create("box").Add<Box>();
    box.replayable = box.Object().Add<IReplayable>();
    box.replayable->IsBeingDestroyedForReplay = forReplay;
    box.particleTemplate = [&](GameObject&) { ++bursts; };
    // The burst is counted after the next frame, which runs the template while the local it
    // captured still exists.
    box.Object().Destroy();
    RunFrame();
    EXPECT_EQ(bursts, forReplay ? 0 : 1);
  }
}

}  // namespace
}  // namespace plumfall
