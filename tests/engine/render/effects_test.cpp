/*
 * Draws lines, trails, splines and particles and probes single points of the captured screen. The
 * probes are chosen so that a likely mistake, such as a dash pattern that restarts or a hollow
 * that is filled in, would change their colour. Effects that change with time are run forward by
 * frames or seconds between captures.
 */
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/effects/spline_renderer.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/render_test.h"

namespace plumfall {
namespace {

using Effects = RenderTest;

TEST_F(Effects, DashesRunOnAroundACorner) {
  auto& line = GameObject::Create("line").Add<LineRenderer>();
  // Dashes and gaps of 2 repeat every 4 units along the path, and the corner lies at distance 5.
  // So (1, 0.5) is at 5.5, inside the dash from 4 to 6, and (1, 2) is at 7, in a gap.
  line.points = {{-4, 0}, {1, 0}, {1, 8}};
  line.width = 0.4f;
  line.colors = {kRed};
  line.dashLength = line.gapLength = 2;
  const Picture shot = CaptureScreen();
  for (const Vec2 dash : {Vec2{-3, 0}, {0.5f, 0}, {1, 0.5f}, {1, 4}}) EXPECT_EQ(At(shot, dash), Pixel::From(kRed));
  // The last point is beside a dash, not in a gap: it is 0.5 off the line, whose half width is
  // 0.2.
  for (const Vec2 gap : {Vec2{-1, 0}, {1, 2}, {-3, 0.5f}}) EXPECT_EQ(At(shot, gap), Pixel::From(kBlack));
}

TEST_F(Effects, ATrailFollowsItsObjectAndRunsOut) {
  auto& trail = GameObject::Create("comet").Add<TrailRenderer>();
  trail.width = 1;
  trail.colors = {kRed};
  for (int step = 0; step < 5; ++step) {
    trail.Object().SetPosition({0, 1.0f * step});
    RunFrame();
  }
  // The object has reached y = 4 by now, so red at 1.5 can come only from the band left behind it.
  EXPECT_EQ(At(CaptureScreen(), {0, 1.5f}), Pixel::From(kRed));
  RunSeconds(1);
  EXPECT_EQ(Count(CaptureScreen(), kRed), 0);
}

TEST_F(Effects, ASplineLeavesItsTroughsEmpty) {
  auto& water = GameObject::Create("water").Add<SplineRenderer>();
  water.points = {{{-4, -4}}, {{-4, 3}}, {{-2, 3}}, {{0, -2}}, {{2, 3}}, {{4, 3}}, {{4, -4}}};
  water.Smooth(3);
  water.topColor = water.bottomColor = kBlue;
  water.surfaceWidth = 0.4f;
  const Picture shot = CaptureScreen();
  for (const Vec2 wet : {Vec2{-3, 2}, {3, 2}, {0, -3}, {0, -3.9f}}) EXPECT_EQ(At(shot, wet), Pixel::From(kBlue));
  // Between the crests at y = 3 but above the trough at -2, so filling straight across from crest
  // to crest would colour it.
  EXPECT_EQ(At(shot, {0, 1}), Pixel::From(kBlack));
  EXPECT_EQ(At(shot, {-3, 3}), Pixel::From(kWhite));
}

TEST_F(Effects, ABurstGoesThroughItsGradientAndRemovesItself) {
  const ParticleSettings settings{
      .burst = 3, .speed = {}, .lifetime = {1, 1}, .size = {200, 200}, .colorOverLifetime = {kRed, kBlue, kBlue}};
  const Handle<ParticleSystem> burst = PlayBurst(NewCanvas(), {200, 300}, settings);
  RunFrame();
  EXPECT_EQ(burst->ParticleCount(), 3);
  EXPECT_EQ(At(CaptureScreen(), {200, 300}, Space::Interface), Pixel::From(kRed));
  RunSeconds(0.7f);
  EXPECT_EQ(Count(CaptureScreen(), kBlue), 20 * 20);
  // 1.2 seconds have passed against a lifetime of 1, so the system has removed its object and the
  // handle reads as empty.
  RunSeconds(0.5f);
  EXPECT_FALSE(burst);
}

TEST_F(Effects, ALoopRunsUntilItsParentSystemStops) {
  auto& parent = GameObject::Create("effect").Add<ParticleSystem>();
  auto& bubbles = parent.Object().AddChild("bubbles").Add<ParticleSystem>(particles::Bubbles());
  RunSeconds(5);
  EXPECT_GT(bubbles.ParticleCount(), 2);
  parent.Stop();
  // Stopping the parent reaches the child too, but the child counts as playing until its remaining
  // bubbles have run out.
  EXPECT_TRUE(bubbles.IsPlaying());
  RunSeconds(2);
  EXPECT_FALSE(bubbles.IsPlaying());
}

}  // namespace
}  // namespace plumfall
