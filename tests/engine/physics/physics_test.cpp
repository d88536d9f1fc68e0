/*
 * Drops, pushes, hangs and floats balls of radius 0.5 and compares where they end up with values
 * worked out by hand. The helpers Ball and Floor build the scenes, and the stage's frames drive
 * the physics steps. Heights are in world units with y pointing up and gravity at 9.81. Besides
 * motion, the tests cover contact reports, queries, scaling, joints and clones, above all when the
 * scene changes in the middle of a step or between steps.
 */
#include "engine/physics/physics.h"

#include "engine/physics/buoyancy_effector.h"
#include "engine/physics/joint.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

using PhysicsTest = StageTest;

GameObject& Ball(Vec2 position, BodySettings settings = {}, GameObject* parent = nullptr) {
  GameObject& ball = parent ? parent->AddChild("Ball") : GameObject::Create("Ball");
  ball.Add<Rigidbody>(settings);
  ball.Add<CircleCollider>(0.5f);
  // The position is set after the body and collider exist, and in world space, so a parent doesn't
  // shift it.
  ball.SetPosition(position);
  return ball;
}

// Its top is at height 0.
GameObject& Floor() {
  GameObject& floor = GameObject::Create("Floor");
  floor.SetPosition({0, -1});
  floor.Add<BoxCollider>(Vec2{20, 2});
  return floor;
}

TEST_F(PhysicsTest, BothSidesHearOfATouchOnceAndMayChangeTheWorld) {
  auto& floor = Floor().Require<Collider>();
  GameObject& ball = Ball({0, 2});
  auto& body = ball.Require<Rigidbody>();
  std::string heard;
  int stays = 0;
  floor.OnContactEnter.Connect(&ball, [&](const Contact& contact) { heard += "in:" + contact.other.Object().name; });
  floor.OnContactStay.Connect(&ball, [&](const Contact&) { ++stays; });
  floor.OnContactExit.Connect(&ball, [&](const Contact&) { heard += " out"; });
  body.OnContactEnter.Connect(&ball, [&](const Contact& contact) {
    heard += " body";
    EXPECT_NEAR(contact.normal.y, 1, 0.01f);
    // The ball falls 1.5 before it touches, which gives a speed of about 5.4.
    EXPECT_GT(contact.relativeVelocity.y, 4);
    // Making a body inside a contact report must be allowed. At height 50 it stays clear of the
    // rest of the test.
    Ball({5, 50});
  });
  RunSeconds(1.5f);
  EXPECT_EQ(heard, "in:Ball body");
  EXPECT_GT(stays, 10);

  // Switching the collider off ends the touch with an exit report, and the ball then falls through
  // the floor.
  ball.Require<Collider>().SetEnabled(false);
  RunSeconds(0.5f);
  EXPECT_EQ(heard, "in:Ball body out");
  EXPECT_LT(ball.Position().y, 0);
}

TEST_F(PhysicsTest, ColliderSwitchedOffByAHandlerReportsNoFurtherTouch) {
  auto& middle = Ball({0, 0}).Require<Collider>();
  // Both neighbours are 0.9 away and overlap the middle ball from the start, so two touches are
  // due at once. The first handler switches the collider off, and the second touch must then be
  // dropped.
  Ball({-0.9f, 0});
  Ball({0.9f, 0});
  int touches = 0;
  middle.OnContactEnter.Connect(&middle, [&](const Contact& contact) {
    ++touches;
    middle.SetEnabled(false);
    contact.other.Object().Destroy();
  });
  RunFrames(3);
  EXPECT_EQ(touches, 1);
}

TEST_F(PhysicsTest, StaticBodyFreezesAndGoesOnWithItsVelocity) {
  GameObject& ball = Ball({0, 10}, {.mass = 3});
  auto& body = ball.Require<Rigidbody>();
  RunSeconds(0.5f);
  const Vec2 velocity = body.Velocity();
  body.SetType(BodyType::Static);
  RunFrames(1);
  const Vec2 frozen = ball.Position();
  RunSeconds(1);
  EXPECT_EQ(ball.Position(), frozen);

  body.SetType(BodyType::Dynamic);
  // An impulse of mass times velocity gives back the speed from before the freeze.
  body.AddImpulse(velocity * 3);
  RunSeconds(0.5f);
  // Half a second of fall before the freeze and half after it add up to one second, a drop of 9.81
  // / 2.
  EXPECT_NEAR(ball.Position().y, 10 - 9.81f / 2, 0.15f);
}

TEST_F(PhysicsTest, FastFramesAreInterpolatedAndScalingDoesNotHoldABodyBack) {
  GameObject& ball = Ball({0, 0}, {.gravityScale = 0});
  ball.Require<Rigidbody>().SetVelocity({6, 0});
  // The tween writes to the transform in every frame, which must not pull the body back to its
  // last physics step.
  TweenScale(ball, 2, 5);
  RunFrames(2);
  for (int i = 0; i < 12; ++i) {
    const float before = ball.Position().x;
    Stage::Get().RunFrame(1.0f / 144);
    // Frames are shorter than physics steps here, so without interpolation some would show no
    // movement and others too much.
    EXPECT_NEAR(ball.Position().x - before, 6.0f / 144, 1e-4f);
  }
}

TEST_F(PhysicsTest, QueriesSeeWritesAtOnceAndObeyTheirFilter) {
  GameObject& floor = Floor();
  GameObject& water = GameObject::Create("Water");
  water.Add<BoxCollider>(Vec2{20, 10}).SetTrigger();
  GameObject& ball = Ball({0, 3}, {.type = BodyType::Kinematic});
  ball.layer = 4;
  RunFrames(1);
  ball.SetPosition({1, 3});
  // No frame runs after these two writes, so the queries must pick them up themselves. The ball
  // now has radius 1 and spans heights 2 to 4.
  ball.SetLocalScale(2);

  EXPECT_EQ(&Physics::OverlapPoint({1.9f, 3})->Object(), &ball);
  EXPECT_EQ(Physics::OverlapPoint({-0.2f, 3}, {.triggers = false}), nullptr);
  // The gap from this centre is 1 both to the ball and to the floor. A radius of 1.1 reaches them
  // and the surrounding water, while 0.9 finds the water alone.
  EXPECT_EQ(Physics::OverlapCircleAll({1, 1}, 1.1f).size(), 3u);
  EXPECT_EQ(Physics::OverlapCircleAll({1, 1}, 0.9f).size(), 1u);
  // The ball's top at 4 is 5 below the start. The water's top is nearer but on another layer.
  EXPECT_NEAR(Physics::Raycast({1, 9}, {0, -1}, 99, {.layers = LayerBit(4)})->distance, 5, 1e-3f);
  EXPECT_EQ(&Physics::Raycast({5, 9}, {0, -1})->collider->Object(), &water);
  // A ray without direction tests only its starting point, which hits the floor here and nothing
  // in the open air below.
  EXPECT_EQ(&Physics::Raycast({5, -1}, {})->collider->Object(), &floor);
  EXPECT_FALSE(Physics::Raycast({5, 9}, {}));
}

TEST_F(PhysicsTest, CollidersFollowAScaleTweenToZeroAndKeepTheirTouch) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 0.5f});
  int touches = 0;
  ball.Require<Collider>().OnContactEnter.Connect(&ball, [&](const Contact&) { ++touches; });
  RunSeconds(1);
  TweenScale(ball, 3, 1);
  RunSeconds(2);
  EXPECT_NEAR(ball.Position().y, 1.5f, 0.02f);
  // Growing the ball must not end its touch and begin a new one.
  EXPECT_EQ(touches, 1);

  TweenScale(floor, 0, 0.2f);
  RunSeconds(1);
  // The falling ball may cover this point, so only the floor is ruled out, not every collider.
  EXPECT_NE(Physics::OverlapPoint({0, -1}), floor.Get<Collider>());
  // A mirrored scale still makes a full-sized collider after the scale of zero.
  floor.SetLocalScale({-1, 1});
  EXPECT_EQ(Physics::OverlapPoint({9, -1}), floor.Get<Collider>());
}

TEST_F(PhysicsTest, TweenedFloorWakesAndCarriesWhatRestsOnIt) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 0.5f});
  RunSeconds(2);
  ASSERT_TRUE(ball.Require<Rigidbody>().IsSleeping());
  // The floor's centre goes from -1 to 3 in two seconds, so its speed is 2. After the 60 steps
  // below, one second, its top is at 2 and the ball's centre at 2.5.
  TweenMoveY(floor, 3, 2).SetEase(Ease::Linear);
  // Two steps to a frame.
  for (int i = 0; i < 30; ++i) Stage::Get().RunFrame(2 * Time::kFixedStep);
  EXPECT_NEAR(ball.Require<Rigidbody>().Velocity().y, 2, 0.05f);
  EXPECT_NEAR(ball.Position().y, 2.5f, 0.15f);
}

TEST_F(PhysicsTest, ConcavePolygonHoldsABall) {
  GameObject::Create("Cup").Add<PolygonCollider>(
      std::vector<Vec2>{{-2, 0}, {-2, 3}, {-1, 3}, {-1, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 0}, {0, 0}});
  GameObject& inside = Ball({0, 5});
  GameObject& onRim = Ball({1.5f, 5});
  RunSeconds(2);
  // The cup's inner bottom is at height 1. A collider that filled in the hollow would hold this
  // ball at 3.5, like the one on the rim.
  EXPECT_NEAR(inside.Position().y, 1.5f, 0.03f);
  EXPECT_NEAR(onRim.Position().y, 3.5f, 0.03f);
}

TEST_F(PhysicsTest, WaterFloatsALightBallAtItsMovingSurfaceAndLetsAHeavyOneSink) {
  Floor();
  GameObject& water = GameObject::Create("Water");
  // The box reaches up to 7, well above the surface, so a bobbing ball stays inside it and enters
  // only once.
  water.Add<BoxCollider>(Vec2{20, 14}).SetTrigger();
  auto& effector = water.Add<BuoyancyEffector>();
  effector.surfaceLevel = 3;
  // This mass equals the ball's area, pi times 0.5 squared. It floats half sunk, with its centre
  // on the surface, while the heavy ball is nearly four times as dense and lies on the floor.
  GameObject& light = Ball({0, 9}, {.mass = kPi / 4});
  GameObject& heavy = Ball({3, 9}, {.mass = 3});
  int entries = 0;
  light.Require<Rigidbody>().OnTriggerEnter.Connect(&light, [&](const Contact&) { ++entries; });
  RunSeconds(12);
  EXPECT_NEAR(light.Position().y, 3, 0.05f);
  EXPECT_NEAR(heavy.Position().y, 0.5f, 0.05f);

  effector.surfaceLevel = 4;
  RunSeconds(8);
  EXPECT_NEAR(light.Position().y, 4, 0.05f);
  EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, JointsHoldDriveAndBreak) {
  GameObject& hung = Ball({0, -2});
  auto& spring = hung.Add<SpringJoint>();
  spring.dampingRatio = 1;
  GameObject& wheel = Ball({5, 0});
  wheel.Add<HingeJoint>().motorSpeed = 30;
  GameObject& lift = Ball({10, 0});
  lift.Add<MotorJoint>().linearOffset = {10, 2};
  RunSeconds(3);
  // The spring's stretch is gravity over (2 pi f) squared, about 0.25 at one swing per second.
  EXPECT_NEAR(hung.Position().y, -2 - 9.81f / (4 * kPi * kPi), 0.02f);
  EXPECT_NEAR(Distance(wheel.Position(), {5, 0}), 0, 0.01f);
  // Three seconds at 30 degrees per second.
  EXPECT_NEAR(wheel.Rotation(), 90, 1);
  // Without a connected body the offset counts from the world's origin, so the target is (10, 2).
  EXPECT_NEAR(lift.Position().y, 2, 0.02f);

  // Holding the ball up already takes more than this, so the spring gives way without another
  // pull.
  spring.breakForce = 5;
  RunSeconds(1);
  EXPECT_FALSE(spring.IsEnabled());
  EXPECT_LT(hung.Position().y, -6);
}

TEST_F(PhysicsTest, ClonedChainHangsFromItsOwnAnchorAndFallsWithoutIt) {
  GameObject& chain = GameObject::Create("Chain");
  GameObject& anchor = Ball({0, 0}, {.type = BodyType::Kinematic}, &chain);
  auto& hinge = Ball({0, -1}, {}, &chain).Add<HingeJoint>();
  hinge.connectedBody = anchor.Require<Rigidbody>();
  // The hinge point is one above the lower ball, exactly where the anchor ball sits.
  hinge.anchor = {0, 1};
  RunFrames(5);
  GameObject& copy = Clone(chain, nullptr);
  copy.SetPosition({5, 0});
  RunFrames(5);
  anchor.Destroy();
  RunSeconds(1);
  // The copy still hangs, so its hinge holds on to the anchor inside the copy and not to the one
  // destroyed.
  EXPECT_NEAR(Distance(copy.Child(1).Position(), {5, -1}), 0, 0.01f);
  // With the anchor gone, the hinged ball has moved up to be the first child.
  EXPECT_LT(chain.Child(0).Position().y, -5);
}

TEST_F(PhysicsTest, DynamicChildIsNotDraggedByItsFallingParent) {
  Floor();
  // At x = 30 the parent is beyond the floor's edge at 10 and keeps falling.
  GameObject& parent = Ball({30, 5});
  GameObject& child = Ball({0, 0.5f}, {}, &parent);
  RunSeconds(2);
  EXPECT_NEAR(child.Position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace plumfall
