/*
 * Plays the merge mode inside the running game: fruits are dropped or placed, time is run on with
 * Wait, and then the sizes on the board, the score, the texts and the sounds are read back.
 * StartClassic opens the board in each of these tests, and a merge shows in the results only after
 * the wait that follows it. The last test needs no game, as it calls the weight functions
 * directly.
 */
#include "base/random.h"
#include "engine/audio/audio_output.h"
#include "engine/physics/collider.h"
#include "game/play/merge/board_contacts.h"
#include "game/play/merge/fruit_odds.h"
#include "support/merge_test.h"

namespace plumfall {
namespace {

using enum DevozType;
using Sized = std::vector<int>;
using MergeLoop = MergeTest;

TEST_F(MergeLoop, TwoDropsAtOneSpotMergeAndScore) {
  StartClassic();
  const auto first = DropAt(2);
  Wait(1.5f);
  EXPECT_NEAR(first->position().x, 2, 0.02f);
  EXPECT_NEAR(first->position().y, Mode().GetBoundsMap().min.y + first->Radius(), 0.03f);
  EXPECT_EQ(SilentAudioOutput::Get().TimesPlayed("Drop"), 1);

  DropAt(2);
  Wait(3);
  // A merge pays ten times the number of the merged size: two of Size1 pay 10 here, two of Size4
  // pay 40 and two of Size11 pay 110.
  EXPECT_EQ(Sizes(), Sized{2});
  EXPECT_EQ(TextOf("scoreText"), "10");
  EXPECT_EQ(TextOf("highScoreGame"), "Best 10");
}

TEST_F(MergeLoop, OnlyAPressThatBeginsOnTheBoardDrops) {
  StartClassic();
  const Vec2 onButton = CanvasToTopLeft(VisibleCenter(Await("SHAKE")));
  Drag(onButton, PositionOfWorld({0, 1}));
  EXPECT_TRUE(Sizes().empty());

  // It stays inside the wall however far the pointer goes.
  const Handle<Devoz> fruit = Mode().dropper->Held();
  Drag(PositionOfWorld({0, 1}), {1079, onButton.y});
  EXPECT_NEAR(fruit->position().x, Mode().GetBoundsMap().max.x - fruit->Radius(), 0.02f);

  TapWorld({0, 1});
  EXPECT_EQ(Sizes(), Sized{1}) << "the next fruit is not there yet";
}

TEST_F(MergeLoop, AFruitBetweenTwoOfItsSizeMergesWithOneOnly) {
  StartClassic();
  // Centres 1.9 radii apart overlap by a tenth of a radius, so the middle fruit touches both
  // neighbours from the start.
  for (const float x : {-1.9f, 0.0f, 1.9f}) PlaceOnFloor(Size4, x * DevozRadius(Size4));
  Wait(4);
  EXPECT_EQ(Sizes(), (Sized{4, 5}));
  EXPECT_EQ(Mode().Score(), 40) << "a chain of one pays no bonus";
}

TEST_F(MergeLoop, AChainPaysItsBonusWhenTheButterflyArrives) {
  StartClassic();
  PlacePair(Size3);
  PlaceOnFloor(Size4, -0.9f * DevozRadius(Size3) - 1.9f * DevozRadius(Size4));
  Await("comboText", 3);
  EXPECT_EQ(TextOf("comboText"), "Combo X2");
  EXPECT_EQ(Mode().Score(), 30 + 40);
  // The two merges pay 30 + 40 = 70 at once, and the bonus of 2 * 25 comes later, which takes the
  // score to 120.
  EXPECT_TRUE(RunUntil([] { return Mode().Score() == 70 + 2 * 25; }, 3));
}

TEST_F(MergeLoop, TwoOfTheLargestVanishAndEarnHammers) {
  StartClassic();
  const int hammers = DataManager::BuildingHammer();
  PlacePair(Size11);
  Wait(2.5f);
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(Mode().Score(), 110);
  EXPECT_EQ(DataManager::BuildingHammer(), hammers + 3);
  EXPECT_EQ(TextOf("hammerTranform"), std::to_string(hammers + 3));
  AwaitGone("hammerTranform", 7);
}

TEST_F(MergeLoop, PauseFreezesAFallAndLeavesAFruitWithoutPhysicsAlone) {
  StartClassic();
  const auto carried = Place(Size5, {-2, 0});
  // With its physics off before the pause, this fruit must not start to fall when the resume wakes
  // the others.
  carried->DisablePhysic();
  const auto falling = DropAt(2);
  Wait(0.3f);
  Tap("pauseButton");
  Wait(0.1f);
  const Vec2 frozen = falling->position();
  Wait(1);
  EXPECT_EQ(falling->position(), frozen);

  TapWhenReady("UISettingPopup/closeButton");
  AwaitGone("UISettingPopup");
  ASSERT_TRUE(RunUntil([] { return Mode().IsPlaying(); }));
  // The speed from before the pause has to come back; a fall begun again from rest would be
  // slower.
  EXPECT_LT(falling->rb2d->Velocity().y, -5);
  Wait(1);
  EXPECT_EQ(carried->position(), (Vec2{-2, 0}));
}

TEST_F(MergeLoop, TheLineWarnsBeforeItEndsTheRunAndSparesAFallingFruit) {
  StartClassic();
  DropAt(0);
  Wait(2);
  EXPECT_FALSE(Mode().loseLine->deadLine->ActiveSelf());

  // Physics is off so that the fruit stays where it is put: 0.4 below the line brings only the
  // warning, and at the line's height the run ends.
  const auto high = Place(Size4, {2, Mode().loseLine->Height() - 0.4f});
  high->DisablePhysic();
  Wait(0.1f);
  EXPECT_TRUE(Mode().loseLine->deadLine->ActiveSelf());
  EXPECT_TRUE(Mode().IsPlaying());
  high->MoveTo({2, Mode().loseLine->Height()});
  Await("UIContinue", 1);
}

struct Obstacle : Component, IDamage, IWater {
  void TakeDamage(int damage) override { damageTaken += damage; }
  void WaterEffect() override { ++ripples; }

  int damageTaken = 0;
  int ripples = 0;
};

TEST_F(MergeLoop, AFruitHurtsItsNeighbourOncePerMergeAndRipplesWaterOnce) {
  StartClassic();
  GameObject& pool = Board().itemContainer->AddChild("pool");
  pool.SetPosition({0, -2.4f});
  // As a trigger the pool is felt but does not stop the fruit, which falls on into it.
  pool.Add<BoxCollider>(Vec2{6, 2}).SetTrigger();
  const auto& obstacle = pool.Add<Obstacle>();

  const auto fruit = DropAt(0);
  Wait(2);
  GameStatus::Pause();
  Wait(0.1f);
  GameStatus::Resume();
  Wait(0.1f);
  EXPECT_EQ(obstacle.ripples, 1);
  EXPECT_EQ(fruit->rb2d->Mass(), fruit->waterMass);

  // Two checks in a row hurt the obstacle once; only clearing the shared record of damaged
  // colliders lets the next check hurt it again.
  fruit->CheckBoxOver();
  fruit->CheckBoxOver();
  EXPECT_EQ(obstacle.damageTaken, 1);
  Devoz::ClearDamagedColliders();
  fruit->CheckBoxOver();
  EXPECT_EQ(obstacle.damageTaken, 2);
}

TEST(FruitOdds, TheHeightChoosesTheWeightsAndTheWeightsTheFruit) {
  // The first entry with a height above the given one applies, or the last if there is none: 3
  // takes the entry of 4, whose only weight is the fifth, so Size5. Weights that are all zero give
  // Size1.
  const std::vector<HeightWeightConfig> configs = {{0, {0, 0}}, {2, {0, 1}}, {4, {0, 0, 0, 0, 3}}};
  Random random;
  for (const auto& [height, expected] : {std::pair{-1.0f, Size1}, {0.0f, Size2}, {3.0f, Size5}, {9.0f, Size5}}) {
    EXPECT_EQ(GetRandomDevozBasedOnWeights(GetWeightsBasedOnHeight(configs, height), random), expected) << height;
  }
}

}  // namespace

}  // namespace plumfall
