#pragma once
// A whole-game fixture for the merge modes: the steps that a player takes on a board, and ways to set one up.

#include "engine/physics/rigidbody.h"
#include "game/flow/game_manager.h"
#include "game/play/merge/devoz_template.h"
#include "game/play/merge/dropper.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/lose_line.h"
#include "game/play/merge/merge_mode.h"
#include "support/menu_test.h"

namespace plumfall {

class MergeTest : public MenuTest {
 protected:
  // By this adventure level every booster is unlocked.
  static constexpr int kAllBoostersLevel = 9;

  // From the launch to an empty classic board with a fruit in hand.
  void StartClassic(const Action& prepare = {}) {
    LaunchInMenu(kAllBoostersLevel, prepare);
    TapWhenReady("classicModeButton");
    TapWhenReady("UIClassicTutorial/continueButton");
    AwaitBoard();
  }

  // Until a merge mode is uncovered and holds a fruit.
  void AwaitBoard() {
    ASSERT_TRUE(RunUntil([&] { return CanTap("pauseButton") && CanDrop(); }));
  }

  // Whichever merge mode is current. Throws when there is none.
  static MergeMode& Mode() { return dynamic_cast<MergeMode&>(*GameManager::Require().currentMode); }
  static FruitBoard& Board() { return *Mode().board; }
  static bool CanDrop() { return Mode().dropper->Held() && Mode().dropper->Held()->isReadyToDrop; }

  // Waits for a fruit and taps above that world x. Gives the fruit.
  Handle<Devoz> DropAt(float x) {
    EXPECT_TRUE(RunUntil(CanDrop, 5));
    const Handle<Devoz> fruit = Mode().dropper->Held();
    TapWorld({x, 1});
    return fruit;
  }

  // Puts a fruit into play at a point of the world.
  static Handle<Devoz> Place(DevozType type, Vec2 position) { return Board().PlaceDevoz(type, position); }
  static Handle<Devoz> PlaceOnFloor(DevozType type, float x) {
    return Place(type, {x, Mode().GetBoundsMap().min.y + DevozRadius(type)});
  }
  // Two touching fruits, which merge in the next step.
  static void PlacePair(DevozType type, float x = 0) {
    PlaceOnFloor(type, x - 0.9f * DevozRadius(type));
    PlaceOnFloor(type, x + 0.9f * DevozRadius(type));
  }
  // A row of small fruits along the floor from x -3 rightwards, left to settle for half a second: a clear pops them
  // 0.1 s apart, so that one started on them is still at work for most of a second, and a bomb has them to take.
  void PlaceSmallFruits(int count = 8) {
    for (int i = 0; i < count; ++i) {
      PlaceOnFloor(i % 2 == 0 ? DevozType::Size1 : DevozType::Size2, -3 + 0.6f * static_cast<float>(i));
    }
    Wait(0.5f);
  }
  // Presses the clear and answers its question yes: it has begun to pop when this returns.
  void StartClear() {
    TapWhenReady("CLEAR");
    TapWhenReady("yesButton");
  }
  // A small fruit hovering above the lose line, which a revive removes.
  static void CrossLoseLine() {
    Place(DevozType::Size4, {0, Mode().loseLine->Height() + 0.2f})->rb2d->SetGravityScale(0);
  }

  // The sizes in play, from 1, smallest first.
  static std::vector<int> Sizes() {
    std::vector<int> sizes;
    for (const Devoz* fruit : Board().ListDevoz()) sizes.push_back(ItemIdOf(fruit->devozType));
    std::ranges::sort(sizes);
    return sizes;
  }

  // Waits out the rewarded ad that is opening, and closes it.
  void WatchAd() {
    Await("TestAd");
    Wait(4);
    TapWhenReady("closeAdButton");
    AwaitGone("TestAd");
  }
};

}  // namespace plumfall
