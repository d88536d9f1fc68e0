#include "core/events/observer.h"
#include "game/data/game_status.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "support/level_fixtures.h"

namespace plumfall {
namespace {

using enum DevozType;

class LevelBoosters : public AdventureTest {
 protected:
  // With two of every booster, a box at the right and a small fruit in ice at the left.
  void PlayWith(DevozType loose, MissionRequire goal = kFarGoal) {
    LevelData level = LevelWith({goal, kFarGoal});
    level.items = {{item_id::kBox, ItemType::Object, {2.5f, 0}}};
    level.fruits = {OnFloor(loose, 0), {Size1, {-2.5f, kFloor + 0.75f}, true}};
    Play(level);
    for (const EBoosterType type : kBoosterTypes) DataManager::AddBooster(type, 2 - Stock(type), {});
    fruit = Board().ListDevoz().at(0);
  }

  static int Stock(EBoosterType type) { return DataManager::Booster(type); }
  void DragWorld(Vec2 from, Vec2 to) { Drag(PositionOfWorld(from), PositionOfWorld(to)); }

  Handle<Devoz> fruit;
};

TEST_F(LevelBoosters, EvolutionCountsForTheGoalAndABombCannotReachIntoIce) {
  PlayWith(Size3, FruitGoal(Size4));
  TapWhenReady("EVOLUTION");
  TapWorld(fruit->position());
  Wait(kTokenSeconds);
  EXPECT_EQ(Missing(), 0);
  EXPECT_EQ(Stock(EBoosterType::EVOLUTION), 1);

  TapWhenReady("BOMB");
  TapWorld(Board().ListDevoz().at(0)->position());
  EXPECT_EQ(Sizes(), (std::vector{1, 4}));
  TapWorld(Board().ListDevoz().at(1)->position());
  Wait(1);
  EXPECT_EQ(Sizes(), std::vector{1});
  EXPECT_EQ(Stock(EBoosterType::BOMB), 1);
}

TEST_F(LevelBoosters, ClearSparesIceAndCostsNothingWhenItFindsNothing) {
  PlayWith(Size2);
  for (int use = 0; use < 2; ++use) {
    TapWhenReady("CLEAR");
    TapWhenReady("yesButton");
    Wait(0.5f);
    EXPECT_EQ(IsVisible("UiNotifyPopup"), use == 1);
    EXPECT_EQ(Sizes(), std::vector{1});
    EXPECT_EQ(Stock(EBoosterType::CLEAR), 1);
  }
  EXPECT_TRUE(DropAt(0)->isDropped);
}

TEST_F(LevelBoosters, ADragEndsOnlyAtAFreePlaceAwayFromItsStart) {
  PlayWith(Size3);
  const Vec2 start = fruit->position();
  TapWhenReady("DRAG");
  for (const Vec2 refused : {start + Vec2{0.3f, 0.1f}, Vec2{2.5f, 0}, Vec2{0, 5}}) {
    DragWorld(fruit->position(), refused);
    Wait(0.8f);
    EXPECT_EQ(Stock(EBoosterType::DRAG), 2);
    EXPECT_FALSE(Mode().isFinished());
  }
  DragWorld(fruit->position(), {1, 1});
  Wait(2);
  EXPECT_LT(Distance(fruit->position(), {1, start.y}), 0.1f);
  EXPECT_EQ(Stock(EBoosterType::DRAG), 1);
  EXPECT_EQ(Sizes().size(), 2u) << "the drag dropped no fruit";
}

TEST_F(LevelBoosters, ACancelledDragPutsTheFruitBack) {
  PlayWith(Size3);
  const Vec2 start = fruit->position();
  TapWhenReady("DRAG");
  DragWorld(start, {2.5f, 0});
  Tap("DRAG");
  Wait(1);
  EXPECT_LT(Distance(fruit->position(), start), 0.1f);
  EXPECT_EQ(fruit->rb2d->Type(), BodyType::Dynamic);
  EXPECT_EQ(Stock(EBoosterType::DRAG), 2);
}

// What could start a booster on a won level, were it reached.
enum class DecidedInput { APress, APressWithNoneInStock, APurchasesNotice };

class WonLevelBoosters : public AdventureTest,
                         public testing::WithParamInterface<std::pair<const char*, DecidedInput>> {};

// No tap reaches the bar of a won level, as the blocking panel covers it from the deciding frame: so each input is
// called here as a press, or the notice of a purchase, would call it.
TEST_P(WonLevelBoosters, AWonLevelStartsNoBoosterAndSellsNone) {
  const DecidedInput input = GetParam().second;
  Play(LevelWith({FruitGoal(Size2)}), kPlainLevel, [input] {
    if (input == DecidedInput::APressWithNoneInStock) DataManager::AddBooster(EBoosterType::BOMB, -1, {});
  });
  PlacePair(Size1);
  ASSERT_TRUE(RunUntil([] { return Mode().IsDecided(); }, kTokenSeconds));
  const int bombs = DataManager::Booster(EBoosterType::BOMB);
  const int clears = DataManager::Booster(EBoosterType::CLEAR);
  if (input == DecidedInput::APurchasesNotice) {
    Observer::Notify(notice::kPurchasedBooster, EBoosterType::CLEAR);
  } else {
    Await("BOMB").Get<UIBoosterButton>()->UseBooster();
  }
  RunFrame();
  EXPECT_FALSE(Mode().boosters->IsUsingBooster());
  EXPECT_EQ(GameStatus::GameState(), EGameState::RUNNING);
  for (const char* shown : {"boosterBackGround", "cancerIcon", "confirmPanel", "UIBuyMoreBooster"}) {
    EXPECT_FALSE(IsVisible(shown)) << shown;
  }
  EXPECT_EQ(DataManager::Booster(EBoosterType::BOMB), bombs);
  EXPECT_EQ(DataManager::Booster(EBoosterType::CLEAR), clears);
}

INSTANTIATE_TEST_SUITE_P(Inputs, WonLevelBoosters,
                         testing::Values(std::pair{"APress", DecidedInput::APress},
                                         std::pair{"APressWithNoneInStock", DecidedInput::APressWithNoneInStock},
                                         std::pair{"APurchasesNotice", DecidedInput::APurchasesNotice}),
                         [](const auto& info) { return std::string(info.param.first); });

// A lost attempt, and the booster that is armed or at work in the frame that decides it.
struct DecidedLoss {
  const char* name;
  bool isClassic;
  EBoosterType booster;
  // Played on to the next attempt or the lose screen, or killed in the frame after the decision.
  bool killed;

  friend void PrintTo(const DecidedLoss& loss, std::ostream* os) { *os << loss.name; }
};

class DecidedLosses : public AdventureTest, public testing::WithParamInterface<DecidedLoss> {
 protected:
  static MergeMode& Played() { return MergeTest::Mode(); }
  static int Stock(EBoosterType type) { return DataManager::Booster(type); }
};

// A loss settles the boosters in its frame, as a win does: an armed bomb is given back, with its mask, its highlights
// and the bar's cancel marks gone, and a clear that is still popping is charged; a kill in the next frame, the lose
// screen or the next attempt finds the same stock, charged once.
TEST_P(DecidedLosses, ALossSettlesItsBoostersInTheFrameThatDecidesIt) {
  const DecidedLoss& loss = GetParam();
  loss.isClassic ? StartClassic() : Play(LevelWith());
  const bool isClear = loss.booster == EBoosterType::CLEAR;
  const int bombs = Stock(EBoosterType::BOMB);
  const int clears = Stock(EBoosterType::CLEAR) - (isClear ? 1 : 0);
  PlaceSmallFruits(10);
  if (isClear) {
    StartClear();
  } else {
    Tap("BOMB");
  }
  Wait(0.2f);
  CrossLoseLine();
  TapWhenReady("UIContinue/closeButton");

  ASSERT_TRUE(Played().IsDecided());
  if (isClear) {
    EXPECT_TRUE(std::ranges::any_of(Board().ListDevoz(), [](const Devoz* fruit) { return fruit->devozType <= Size2; }))
        << "the clear is still at work when the continue is declined";
  }
  EXPECT_FALSE(Played().boosters->IsUsingBooster());
  EXPECT_EQ(Stock(EBoosterType::BOMB), bombs);
  EXPECT_EQ(Stock(EBoosterType::CLEAR), clears);
  for (const char* shown : {"boosterBackGround", "cancerIcon"}) EXPECT_FALSE(IsVisible(shown)) << shown;
  EXPECT_TRUE(
      std::ranges::none_of(Board().ListDevoz(), [](const Devoz* fruit) { return fruit->highlightObj->ActiveSelf(); }));

  if (loss.killed) {
    KillAndRestartInMenu();
  } else if (loss.isClassic) {
    Await("UILoseScreen");
  } else {
    AwaitPastAds("UIMissionContainer");
  }
  EXPECT_EQ(Stock(EBoosterType::BOMB), bombs);
  EXPECT_EQ(Stock(EBoosterType::CLEAR), clears);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DecidedLosses,
    testing::Values(DecidedLoss{"AClearAtTheDeclinedContinue", false, EBoosterType::CLEAR, false},
                    DecidedLoss{"AClearAtTheDeclinedContinueKilled", false, EBoosterType::CLEAR, true},
                    DecidedLoss{"ABombArmedAtTheDeclinedContinue", false, EBoosterType::BOMB, false},
                    DecidedLoss{"ABombArmedAtTheDeclinedContinueKilled", false, EBoosterType::BOMB, true},
                    DecidedLoss{"ABombArmedAtTheClassicsDeclinedContinue", true, EBoosterType::BOMB, false},
                    DecidedLoss{"ABombArmedAtTheClassicsDeclinedContinueKilled", true, EBoosterType::BOMB, true}),
    [](const testing::TestParamInfo<DecidedLoss>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumfall
