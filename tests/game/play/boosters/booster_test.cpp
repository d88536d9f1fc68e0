/*
 * Plays the boosters in a classic run through the button bar. The tests place fruits, press
 * buttons by name, then compare the sizes on the board with the booster stock in DataManager. The
 * rule they share is that a use is charged when it takes effect, so cancelled, refused or
 * fruitless uses leave the stock as it was. Game time moves through Wait and RunUntil, so effects
 * that take time are checked after one of them.
 */
#include "core/events/observer.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/boosters/booster_popups.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "support/merge_test.h"

namespace plumfall {
namespace {

using enum DevozType;
using enum EBoosterType;
using Sized = std::vector<int>;
using Boosters = MergeTest;

TEST_F(Boosters, ABombWaitsForAFruitAndACancelCostsNothing) {
  StartClassic();
  const auto fruit = PlaceOnFloor(Size6, 1);
  Tap("BOMB");
  // The fruit lies at x = 1, so this tap hits empty board and the bomb stays armed.
  TapWorld({-2, 1});
  EXPECT_TRUE(fruit->highlightObj->ActiveSelf());
  // A press on another booster's button disarms the bomb too, and its stock stays at 1.
  Tap("SHAKE");
  EXPECT_FALSE(fruit->highlightObj->ActiveSelf());
  EXPECT_EQ(DataManager::Booster(BOMB), 1);
  EXPECT_EQ(Sizes(), Sized{6}) << "no press dropped a fruit";

  Tap("BOMB");
  TapWorld(fruit->position());
  Wait(1);
  // The handle turns false once its fruit is destroyed.
  EXPECT_FALSE(fruit);
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(DataManager::Booster(BOMB), 0);
  EXPECT_TRUE(UIBoosterButton::HasShownUnlock(BOMB));
}

// Nothing in the game sends the notice of a purchase, so the test sends it as a store would.
TEST_F(Boosters, ABoughtOneTakesNoStockAndPaysForNoneCancelledBeforeIt) {
  StartClassic();
  const auto fruit = PlaceOnFloor(Size6, 1);
  Tap("BOMB");
  // Cancelled: nothing that follows pays for it.
  Tap("BOMB");
  Observer::Notify(notice::kPurchasedBooster, EVOLUTION);
  TapWorld(fruit->position());
  // The evolution ran, 6 to 7, yet both stocks below still read 1.
  EXPECT_EQ(Sizes(), Sized{7});
  EXPECT_EQ(DataManager::Booster(BOMB), 1);
  EXPECT_EQ(DataManager::Booster(EVOLUTION), 1);
}

TEST_F(Boosters, EvolutionGrowsAFruitButNotTheLargest) {
  StartClassic();
  const int hammers = DataManager::BuildingHammer();
  const auto largest = PlaceOnFloor(Size11, -1.6f);
  const auto other = PlaceOnFloor(Size9, 2);
  Tap("EVOLUTION");
  TapWorld(largest->position());
  Await("UiNotifyPopup");
  EXPECT_EQ(DataManager::Booster(EVOLUTION), 1);

  // A second press on an armed booster cancels it, so this one arms evolution only because the
  // refusal ended the first use.
  Tap("EVOLUTION");
  TapWorld(other->position());
  EXPECT_EQ(Sizes(), (Sized{10, 11}));
  EXPECT_EQ(DataManager::Booster(EVOLUTION), 0);
  // Growing a 9 into a 10 pays two hammers, but unlike a merge it adds no score.
  EXPECT_EQ(DataManager::BuildingHammer(), hammers + 2);
  EXPECT_EQ(Mode().Score(), 0);

  // What was paid for is on the board that comes back, though no autosave was due.
  Wait(0.5f);
  RestartInMenu();
  TapWhenReady("classicModeButton");
  AwaitBoard();
  EXPECT_EQ(Sizes(), (Sized{10, 11}));
}

TEST_F(Boosters, ClearAsksFirstAndIsChargedOnlyWhenItClears) {
  StartClassic();
  PlaceOnFloor(Size3, 0);
  // The second pass does confirm, but a lone Size3 is too large to clear, so nothing is charged.
  for (const char* answer : {"noButton", "yesButton"}) {
    Tap("CLEAR");
    TapWhenReady(answer);
    Wait(0.2f);
    EXPECT_EQ(DataManager::Booster(CLEAR), 1) << answer;
    EXPECT_TRUE(Mode().IsPlaying() && !IsVisible("cancerIcon")) << answer;
  }

  PlaceOnFloor(Size1, -2);
  PlaceOnFloor(Size2, 2);
  Tap("CLEAR");
  TapWhenReady("yesButton");
  Wait(1);
  EXPECT_EQ(Sizes(), Sized{3});
  EXPECT_EQ(DataManager::Booster(CLEAR), 0);
}

// The bar cannot call back a clear that has begun to pop fruits, nor start another booster over it: the clear is
// charged at its end, and the other stays in stock.
TEST_F(Boosters, AClearAtWorkRunsToItsChargeWhateverTheBarIsPressed) {
  StartClassic();
  // Ten small fruits from x = -2.7 to 2.7 keep the clear busy past the presses that follow.
  for (int i = 0; i < 10; ++i) PlaceOnFloor(Size1, -2.7f + 0.6f * static_cast<float>(i));
  Wait(1);
  Tap("CLEAR");
  TapWhenReady("yesButton");
  Wait(0.3f);
  for (const char* press : {"CLEAR", "EVOLUTION"}) Tap(press);
  ASSERT_TRUE(RunUntil([] { return !Mode().boosters->IsUsingBooster(); }, 5));
  Wait(0.5f);
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(DataManager::Booster(CLEAR), 0);
  EXPECT_EQ(DataManager::Booster(EVOLUTION), 1);
  EXPECT_TRUE(Mode().IsPlaying() && !IsVisible("cancerIcon"));
}

TEST_F(Boosters, AShakeMovesThePileAndNeitherSpillsItNorEndsTheRun) {
  StartClassic();
  // The drops cycle through x = -3, 2, 0, -2, 3, 1, -1, which spreads the pile over the width.
  for (int i = 0; i < 60; ++i) DropAt(static_cast<float>(i * 5 % 7 - 3));
  Wait(3);
  Tap("SHAKE");
  const Rect box = Mode().GetBoundsMap();
  float fastest = 0;
  ASSERT_TRUE(RunUntil([&] {
    // The condition doubles as a sampler: it keeps the highest upward speed seen while the shake
    // lasts.
    for (const Devoz* fruit : Board().ListDevoz()) fastest = std::max(fastest, fruit->rb2d->Velocity().y);
    return !Mode().boosters->IsShaking();
  }));
  Wait(2);
  EXPECT_GT(fastest, 3) << "the box tosses the fruits";
  for (const Devoz* fruit : Board().ListDevoz()) EXPECT_TRUE(box.Contains(fruit->position()));
  EXPECT_TRUE(Mode().IsPlaying() && CanTap("pauseButton") && CanDrop());
  EXPECT_EQ(DataManager::Booster(SHAKE), 0);
}

TEST_F(Boosters, AMissingOneIsBoughtAndStartsAtOnce) {
  // More than the price, so that a second charge shows.
  StartClassic([] { DataManager::AddTicket(3, "test"); });
  const int tickets = DataManager::Ticket();
  const auto bombAFruit = [&] {
    // No press comes before this wait after a purchase, so the bomb must have armed itself. A
    // failed assertion here leaves only the lambda, not the test.
    ASSERT_TRUE(RunUntil([] { return Mode().IsPlaying() && Mode().boosters->Using() == BOMB; }));
    TapWorld(PlaceOnFloor(Size6, 0)->position());
    Wait(1);
    EXPECT_TRUE(Sizes().empty());
    EXPECT_EQ(DataManager::Booster(BOMB), 0);
  };
  Tap("BOMB");
  bombAFruit();

  Tap("BOMB");
  EXPECT_FALSE(Mode().IsPlaying());
  // Closing the offer buys nothing; the next press has to open it again.
  TapWhenReady("UIBuyMoreBooster/closeButton");
  TapWhenReady("BOMB");
  TapWhenReady("buyCoin");
  bombAFruit();
  EXPECT_EQ(DataManager::Ticket(), tickets - 1);

  Tap("BOMB");
  TapWhenReady("buyAD");
  WatchAd();
  bombAFruit();
  // The bomb paid for with an ad leaves the tickets alone.
  EXPECT_EQ(DataManager::Ticket(), tickets - 1);
}

TEST_F(Boosters, ALockedOneShowsItsLevelAndTheUnlockPopupGivesOne) {
  StartClassic([] { DataManager::SetLevel(3); });
  EXPECT_EQ(TextOf("CLEAR/levelUnlockText"), "LV 4");
  TapAt(CanvasToTopLeft(VisibleCenter(Await("CLEAR"))));
  EXPECT_FALSE(IsVisible("confirmPanel"));

  ShowPopup<UIUnlockBooster>()->Setup(BOMB);
  TapWhenReady("claim");
  // One was in stock already, and the claim adds one.
  EXPECT_EQ(TextOf("BOMB/holdAmount"), "2");
}

}  // namespace

}  // namespace plumfall
