/*
 * Plays short scripted levels to check how fruits and merges act on boxes, rocks, ice, cups, the
 * chain, movers and water. A test builds a LevelData, starts it with Play, then acts through
 * drops, placed fruits, taps or direct TakeDamage calls. A goal count drops only when a token
 * lands, so tests wait kTokenSeconds before reading a lowered Missing(). Objects that may vanish
 * are held in a Handle, which turns false once they are destroyed.
 */
#include "engine/physics/buoyancy_effector.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/spline_renderer.h"
#include "game/play/items/breakables.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/cup.h"
#include "game/play/items/ice.h"
#include "game/play/items/moving_items.h"
#include "game/play/water/water_shape_controller.h"
#include "game/play/water/water_template.h"
#include "support/level_fixtures.h"

namespace plumfall {
namespace {

using enum DevozType;

class BoardItems : public AdventureTest {
 protected:
  // The object's goal comes first and the ice goal second, so Missing() reads the object and
  // Missing(1) the ice. An object in ice starts 0.75 above the floor, the height at which a cube
  // rests.
  static LevelData LevelOf(int id, int wanted, bool inIce = false) {
    LevelData level = LevelWith({ObjectGoal(id, wanted), ObjectGoal(item_id::kIce), kFarGoal});
    level.items = {{id, ItemType::Object, {0, kFloor + (inIce ? 0.75f : 0.5f)}, inIce}};
    return level;
  }

  // One merge whose two fruits both touch the top of that object. What it makes is taken away.
  void MergeOn(const GameObject& object) {
    const Rect bounds = object.Require<Collider>().Bounds();
    for (const float side : {-0.15f, 0.15f}) Place(Size1, {bounds.Center().x + side, bounds.max.y + 0.25f});
    // Waiting for the start and then the end keeps the second wait from passing before anything
    // has happened. A failed ASSERT leaves only this helper, and the test goes on.
    ASSERT_TRUE(RunUntil([] { return Mode().IsMerging(); }, 1));
    ASSERT_TRUE(RunUntil([] { return !Mode().IsMerging(); }, 1));
    // The merged fruit is the newest and so the last in the list. Fruits frozen in ice are in the
    // same list, so another entry could be one that a test still watches.
    Board().DestroyDevoz(*Board().ListDevoz().back());
    Wait(1);
  }
};

TEST_F(BoardItems, OnlyTheBoxBesideAMergeBreaksAndItCountsWhenItsTokenLands) {
  LevelData level = LevelOf(item_id::kBox, 2);
  level.items.push_back({item_id::kBox, ItemType::Object, {2.5f, kFloor + 0.5f}});
  // The merge happens near x 0.8, close to the side of the box at 0 and well short of the box at
  // 2.5.
  level.fruits = {OnFloor(Size1, 0.8f)};
  Play(level);

  DropAt(0.85f);
  ASSERT_TRUE(RunUntil([] { return OnBoard<BoxItem>().size() == 1; }, 3));
  EXPECT_EQ(OnBoard<BoxItem>()[0]->Object().Position().x, 2.5f);
  EXPECT_EQ(Missing(), 2);
  Wait(kTokenSeconds);
  EXPECT_EQ(Missing(), 1);
  EXPECT_EQ(TextOf("goalRow/requireAmount"), "1");
}

struct Toughness {
  int id;
  int hits;
};

class FixedItems : public BoardItems, public testing::WithParamInterface<Toughness> {};

TEST_P(FixedItems, GoOnTheirLastHitAndCountOnce) {
  Play(LevelOf(GetParam().id, 5));
  const Handle<BaseItem> item = OnBoard<BaseItem>().at(0);
  for (int hit = 0; hit < GetParam().hits; ++hit) {
    ASSERT_TRUE(item) << "after " << hit << " hits";
    // A layered box shows one child fewer than its health: 3 health has 2 children, 1 health has
    // none.
    if (item->id == item_id::kLayeredBox) {
      EXPECT_EQ(item->Object().Child(0).ChildCount(), item->healthPoint - 1);
    }
    MergeOn(item->Object());
  }
  EXPECT_FALSE(item);
  Wait(kTokenSeconds);
  EXPECT_EQ(Missing(), 4);
}

INSTANTIATE_TEST_SUITE_P(, FixedItems,
                         testing::Values(Toughness{item_id::kLayeredBox, 3}, Toughness{item_id::kLadybird, 1},
                                         Toughness{item_id::kBee, 2}));

// Each break gives two pieces until the last size: 1, 2, 4, 8, then none. Splitting counts
// nothing; only the eight smallest pieces count, which takes the goal from 9 to 1.
TEST_F(BoardItems, ARockSplitsOncePerMergeAndEndsAsEightCounts) {
  Play(LevelOf(item_id::kRock, 9));
  MergeOn(OnBoard<Rock>().at(0)->Object());
  ASSERT_EQ(OnBoard<Rock>().size(), 2u);
  EXPECT_FLOAT_EQ(OnBoard<Rock>()[0]->Object().LocalScale().x, 0.85f);

  for (const size_t pieces : {4u, 8u, 0u}) {
    EXPECT_EQ(Missing(), 9);
    for (Rock* rock : OnBoard<Rock>()) {
      // A second merge in the same frame finds it already broken.
      rock->TakeDamage(1);
      rock->TakeDamage(1);
    }
    Wait(kTokenSeconds);
    EXPECT_EQ(OnBoard<Rock>().size(), pieces);
  }
  EXPECT_EQ(Missing(), 1);
}

TEST_F(BoardItems, IceCarriesItsFruitDownAndFreesItOnTheSecondHit) {
  LevelData level = LevelWith({ObjectGoal(item_id::kIce, 2)});
  level.fruits = {{Size4, {2, 0}, true}, {Size7, {-2, kFloor + 1.3f}, true}};
  Play(level);
  const Handle<Ice> ice = OnBoard<Ice>().at(0);
  const Handle<Devoz> fruit = Board().ListDevoz().at(0);
  // The fruit is a child of the cube and moves with it: placed at height 0, it has come to rest
  // with the cube, 0.75 above the floor, by this check.
  EXPECT_EQ(&ice->Object().Child(4), &fruit->Object());
  EXPECT_FLOAT_EQ(OnBoard<Ice>().at(1)->Object().LocalScale().x, 0.43f);
  EXPECT_LT(Distance(fruit->position(), {2, kFloor + 0.75f}), 0.05f);

  MergeOn(ice->Object());
  EXPECT_TRUE(fruit->inIce);
  MergeOn(ice->Object());
  Wait(kTokenSeconds);
  EXPECT_FALSE(fruit->inIce);
  EXPECT_NEAR(fruit->Object().WorldScale().x, 1, 1e-4);
  EXPECT_NEAR(fruit->position().y, kFloor + fruit->Radius(), 0.05f);
  EXPECT_EQ(Missing(), 1);
}

TEST_F(BoardItems, ABoxComesOutOfIceWholeFixedAndBreakable) {
  Play(LevelOf(item_id::kBox, 1, true));
  const Handle<GameObject> ice = OnBoard<Ice>().at(0)->Object();
  MergeOn(*ice);
  MergeOn(*ice);
  ASSERT_EQ(OnBoard<BoxItem>().size(), 1u);
  const GameObject& box = OnBoard<BoxItem>()[0]->Object();
  // The box keeps the height it had in the cube instead of dropping to 0.5, so it stays fixed in
  // the air once the ice is gone.
  EXPECT_NEAR(box.Position().y, kFloor + 0.75f, 1e-3);
  EXPECT_NEAR(box.Require<Collider>().Bounds().Width(), 1, 0.03f);

  MergeOn(box);
  Wait(kTokenSeconds);
  EXPECT_EQ(Missing(0), 0);
  EXPECT_EQ(Missing(1), 0);
}

// A revive takes the small fruits in play. One locked in ice is not in play: it stays in its cube, which opens and
// counts as before.
TEST_F(BoardItems, AReviveTakesTheSmallFruitsInPlayAndLeavesFrozenOnesInTheirIce) {
  struct Case {
    DevozLVData fruit;
    bool stays;
  };
  // Sizes 1 and 4 are small enough to go and Size5 is not. Size2 would go by its size; only the
  // ice keeps it. The frozen case must stay last because fruits.back() is read as the frozen one,
  // and a type may appear only once because the lookup below is by type.
  const Case cases[] = {
      {OnFloor(Size1, -3), false},
      {OnFloor(Size4, -1.6f), false},
      {OnFloor(Size5, 0), true},
      {{Size2, {2.2f, kFloor + 0.75f}, true}, true},
  };
  LevelData level = LevelWith({ObjectGoal(item_id::kIce, 2)});
  for (const Case& each : cases) level.fruits.push_back(each.fruit);
  Play(level, kPlainLevel, [] { DataManager::AddTicket(1, {}); });
  const std::vector<Devoz*> placed = Board().ListDevoz();
  std::vector<Handle<Devoz>> fruits;
  for (const Case& each : cases) {
    const auto found = std::ranges::find(placed, each.fruit.devozType, &Devoz::devozType);
    ASSERT_NE(found, placed.end());
    fruits.emplace_back(**found);
  }
  const Handle<Devoz> frozen = fruits.back();
  const GameObject& ice = OnBoard<Ice>().at(0)->Object();
  ASSERT_EQ(frozen->Object().Parent(), &ice);

  CrossLoseLine();
  TapWhenReady("UIContinue/ticketButton");
  AwaitGone("UIContinue");
  for (size_t i = 0; i < fruits.size(); ++i) {
    EXPECT_EQ(static_cast<bool>(fruits[i]), cases[i].stays) << ItemIdOf(cases[i].fruit.devozType);
  }
  ASSERT_TRUE(frozen);
  EXPECT_TRUE(frozen->inIce);
  EXPECT_EQ(frozen->Object().Parent(), &ice);
  // Had the revive opened the cube, it would have counted and left 1.
  EXPECT_EQ(Missing(), 2);

  for (int hit = 0; hit < 2; ++hit) MergeOn(ice);
  Wait(kTokenSeconds);
  EXPECT_EQ(Missing(), 1);
  ASSERT_TRUE(frozen);
  EXPECT_FALSE(frozen->inIce);
}

TEST_F(BoardItems, ACupTakesOneFruitOfItsTypeAndLeavesTheRestToFall) {
  LevelData level = LevelWith({{item_id::kCup, ItemType::Cup, 3}});
  level.cups = {{item_id::kCup, Size1, {-2, kFloor + 0.66f}}, {item_id::kCup, Size2, {2, kFloor + 0.66f}}};
  Play(level);
  // Dropped fruits are Size1 here, so the Size2 cup at 2 refuses the first and the cup at -2 takes
  // the second.
  DropAt(2);
  DropAt(-2);
  // A scale below 1 shows that the cup has begun to take the last fruit. Another match is placed
  // at that moment, so a cup that took more than one would take both.
  ASSERT_TRUE(RunUntil([] { return Board().ListDevoz().back()->Object().LocalScale().x < 1; }, 3));
  const Handle<Devoz> second = Place(Size1, {-1.6f, kFloor + 1.42f});
  Wait(1 + kTokenSeconds);

  EXPECT_EQ(Missing(), 2);
  EXPECT_EQ(OnBoard<Cup>().size(), 1u);
  EXPECT_EQ(Sizes(), (std::vector{1, 1}));
  EXPECT_NEAR(second->position().y, kFloor + second->Radius(), 0.05f);
}

TEST_F(BoardItems, ACupCatchesOnlyOnceItIsOutOfItsIce) {
  LevelData level = LevelWith({{item_id::kCup, ItemType::Cup, 2}});
  level.cups = {{item_id::kCup, Size3, {0, kFloor + 0.75f}, true}};
  Play(level);
  const Handle<Devoz> fruit = Place(Size3, {0, -1});
  Wait(2);
  ASSERT_TRUE(fruit);
  // Direct hits bring no merging fruits near the cup. Both land in one frame and both count,
  // unlike two hits on a rock.
  for (int hit = 0; hit < 2; ++hit) OnBoard<Ice>().at(0)->TakeDamage(1);
  Wait(1 + kTokenSeconds);
  EXPECT_FALSE(fruit);
  EXPECT_EQ(Missing(), 1);
}

TEST_F(BoardItems, TheChainHoldsAPileThroughAShakeAndOpensOnceForTwoKeys) {
  LevelData level = LevelWith();
  level.chainData = {true, item_id::kChain, Size2, {0, 0}};
  level.fruits = {{Size9, {-2, 1.4f}}, {Size8, {2.2f, 1.2f}}, {Size6, {0.2f, 0.6f}}, {Size3, {0.4f, 2.2f}}};
  Play(level);
  Wait(3);
  for (const Devoz* fruit : Board().ListDevoz()) EXPECT_GT(fruit->position().y, -0.5f);
  TapWhenReady("SHAKE");
  Wait(2);
  EXPECT_EQ(Mode().Chain()->chainChild[3]->Type(), BodyType::Static);
  Wait(5);
  EXPECT_LT(Mode().Chain()->Object().Position().Length(), 0.01f);
  for (const Devoz* fruit : Board().ListDevoz()) EXPECT_GT(fruit->position().y, -0.5f);

  // The chain asks for Size2, which a Size4 pair cannot make but each Size1 pair does. The second
  // key comes while the chain is already opening and must not open it again.
  PlacePair(Size4, 0);
  Wait(1);
  EXPECT_TRUE(Mode().Chain()->IsLocked());
  PlacePair(Size1, -2.8f);
  Wait(0.2f);
  PlacePair(Size1, 2.8f);
  Wait(1);
  EXPECT_FALSE(Mode().Chain()->IsLocked());
  EXPECT_EQ(Mode().Chain()->Object().ChildCount(), 16) << "only the lock has gone";
  Wait(4);
  EXPECT_FALSE(Mode().Chain());
  EXPECT_LT(Board().ListDevoz().at(0)->position().y, 0);
}

TEST_F(BoardItems, AMoverShuttlesAndWaitsForThePauseAndARotatorTurns) {
  LevelData level = LevelWith();
  level.movingItems = {{item_id::kMover, {0, 1}, {-1, 0}, {1, 0}, 2}};
  // The last three name nothing that an item row can place.
  for (const int id : {item_id::kRotator, item_id::kChain, item_id::kMover, 99}) {
    level.items.push_back({id, ItemType::Object, {0, -1.5f}});
  }
  Play(level);
  ASSERT_EQ(OnBoard<BaseItem>().size(), 2u);
  const GameObject& platform = *OnBoard<MovingObject>().at(0)->platform;
  const GameObject& bar = OnBoard<RotatingObject>().at(0)->Object().Child(0);
  // The platform may be anywhere on its path at first, so reaching the right end gets 2.1 s. The
  // way back is one full crossing and gets 1.1 s.
  EXPECT_TRUE(RunUntil([&] { return platform.Position().x > 0.95f; }, 2.1f));
  const float angle = bar.Rotation();
  EXPECT_TRUE(RunUntil([&] { return platform.Position().x < -0.95f; }, 1.1f));
  // Directions are compared because angles wrap. A dot product under 0.6 means the bar now points
  // more than about 53 degrees away.
  EXPECT_LT(Dot(DirectionOf(angle), DirectionOf(bar.Rotation())), 0.6f);

  Tap("pauseButton");
  const Vec2 paused = platform.Position();
  Wait(0.7f);
  EXPECT_LT(Distance(platform.Position(), paused), 0.05f);
}

TEST_F(BoardItems, AMoversArrowsPointBothWaysAlongItsPath) {
  struct Path {
    Vec2 start, end, rightArrow;
  };
  // Swapping start and end must not swap the arrows: the right one points towards positive x, or
  // up on a vertical path, and the left one the opposite way.
  const Path paths[] = {
      {{-1, 0}, {1, 0}, {1, 0}},
      {{1, 0}, {-1, 0}, {1, 0}},
      {{0, -1.6f}, {0, 1.6f}, {0, 1}},
      {{0, 1}, {0, -1}, {0, 1}},
      {{1, 1}, {-1, -1}, Vec2{1, 1}.Normalized()},
  };
  LevelData level = LevelWith();
  float y = -2.5f;
  for (const auto& [start, end, _] : paths) {
    // Adding 1 before use puts the movers at heights -1.5 to 2.5, in the order of paths, by which
    // the loop below pairs them.
    level.movingItems.push_back({item_id::kMover, {0, y += 1}, {start.x, start.y}, {end.x, end.y}, 0});
  }
  Play(level);
  const auto movers = OnBoard<MovingObject>();
  ASSERT_EQ(movers.size(), std::size(paths));
  for (size_t i = 0; i < movers.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& [left, right] = movers[i]->arrows;
    EXPECT_GT(Dot(DirectionOf(right->Rotation()), paths[i].rightArrow), 0.99f);
    EXPECT_LT(Dot(DirectionOf(left->Rotation()), paths[i].rightArrow), -0.99f);
    EXPECT_LT(left->Position().x, right->Position().x);
  }
}

TEST_F(BoardItems, AFruitRipplesTheWaterFloatsAndCanStillBeBombed) {
  LevelData level = LevelWith();
  level.hasWater = true;
  Play(level);
  // The first and last points are the lower corners of the water outline, not its surface, so they
  // are left out.
  const auto highestWave = [] {
    const auto& points = OnBoard<SplineRenderer>().at(0)->points;
    float highest = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i)
      highest = std::max(highest, std::abs(points[i].position.y - kWaterLevel));
    return highest;
  };
  const WaterShapeController& shape = *OnBoard<WaterShapeController>().at(0);
  EXPECT_EQ(std::ssize(shape.springs), shape.WavesCount + 2);
  EXPECT_EQ(highestWave(), 0);

  const Handle<Devoz> fruit = DropAt(0.15f);
  EXPECT_TRUE(RunUntil([&] { return OnBoard<BuoyancyEffector>().at(0)->surfaceLevel > kWaterLevel + 0.12f; }, 2));
  EXPECT_TRUE(RunUntil([&] { return highestWave() > 0.1f; }, 1));
  Wait(15);
  EXPECT_LT(highestWave(), 0.03f);
  // The tolerance is the radius, so the water level must still cut through the fruit.
  EXPECT_NEAR(fruit->position().y, kWaterLevel, fruit->Radius());

  TapWhenReady("BOMB");
  TapWorld(fruit->position());
  Wait(1);
  EXPECT_FALSE(fruit);
}

}  // namespace
}  // namespace plumfall
