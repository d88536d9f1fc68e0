/*
 * Plays small boards in the running game by tapping areas, and checks how runs are lifted, dropped
 * and cleared and how jails, boxes, keys and bombs behave on the way. A test lays out its areas
 * with AreaOf, opens the board, taps, and then waits a chosen time. The waits are part of the
 * test: lifts, flights and clears take time, so a short wait looks into the middle of a move and a
 * long one at its result. The last tests turn to the tutorial's guide and to starting a level
 * repeatedly.
 */
#include "card_sort_test.h"
#include "engine/ui/text.h"
#include "game/card_sort/kn_screens.h"
#include "game/card_sort/kn_tutorial.h"
#include "game/card_sort/trap_objects.h"
#include "game/flow/game_manager.h"
#include "game/play/screens/ui_setting_popup.h"
#include "game/ui/screen_ui.h"

namespace plumfall {
namespace {

using Kennelo::GameState;
constexpr CardType kCat = CardType::Cat_Default;
constexpr CardType kDog = CardType::Dog_Default;
constexpr CardType kDuck = CardType::Duck;

// Cards are listed from the lowest slot up, so the last one given is the top card that a tap lifts
// first.
BoardArea AreaOf(std::vector<BoardCard> cards, int slots = 4) { return {.left = true, .slots = slots, .cards = cards}; }

class CardSortBoard : public CardSortTest {
 protected:
  [[nodiscard]] static std::vector<Handle<CardController>> Cards(size_t area) {
    std::vector<Handle<CardController>> cards;
    // Empty slots are skipped, so an index into the result is a slot number only while the cards
    // stand without gaps from the lowest slot.
    for (const SlotInfo& slot : Area(area).slotInfo) {
      if (slot.card) cards.push_back(slot.card);
    }
    return cards;
  }
  // A press alone is not a selection: tapping an area with nothing to lift can start a press that
  // holds no cards.
  [[nodiscard]] static bool Selected() { return Board()->isPressed && !Board()->validCards.empty(); }
};

TEST_F(CardSortBoard, ARunIsLiftedTopFirstAndLandsReversedWhereItFits) {
  BoardFile board;
  // Area 1 has two free slots and area 2 has three, so the run of three dogs fits only the latter.
  // The cat under each run keeps these areas from clearing.
  board.areas = {AreaOf({Plain(kCat), Plain(kDog), Plain(kDog), Plain(kDog)}), AreaOf({Plain(kCat), Plain(kDog)}),
                 AreaOf({Plain(kCat), Plain(kDog)}, 5), AreaOf({Plain(kCat)})};
  OpenBoard(board);
  const std::vector<Handle<CardController>> dogs = Cards(0);
  const float rest = dogs[3]->Object().Position().y;

  TapArea(0);
  ASSERT_EQ(Board()->validCards, (std::vector{dogs[3], dogs[2], dogs[1]}));
  // This looks between the start of the top card and the 0.2 s at which the third one starts.
  Wait(0.15f);
  EXPECT_GT(dogs[3]->Object().Position().y, rest) << "the top card rises first";
  EXPECT_FLOAT_EQ(dogs[1]->Object().Position().y, rest) << "the third card waits 0.2 s";
  Wait(0.5f);
  TapArea(1);
  Wait(0.5f);
  EXPECT_EQ(Animals(0), (std::vector{kCat, kDog, kDog, kDog})) << "two free slots are too few for three dogs";
  EXPECT_NEAR(dogs[3]->Object().Position().y, rest, 0.001f);

  TapArea(0);
  TapArea(0);
  Wait(0.5f);
  EXPECT_FALSE(Selected()) << "the source area again cancels";

  Move(0, 2);
  EXPECT_EQ(Animals(2), (std::vector{kCat, kDog, kDog, kDog, kDog}));
  // The cat and the dog fill slots 0 and 1, so the run takes slots 2 to 4 in the order it was
  // lifted.
  EXPECT_EQ(Area(2).slotInfo[2].card, dogs[3]) << "the source's top card lands lowest";
  EXPECT_EQ(Area(2).slotInfo[4].card, dogs[1]);
  EXPECT_EQ(Animals(0), std::vector{kCat});
}

TEST_F(CardSortBoard, AnEmptyOrJailedAreaSelectsNothingAndTheNextTapOnlyEndsThePress) {
  BoardFile board;
  board.areas = {AreaOf({}), AreaOf({Plain(kDog), With(kCat, TrapType::JAIL, 1)}),
                 AreaOf({Plain(kDog), With(kCat, TrapType::KEY_JAIL, 1)}), AreaOf({Plain(kCat), Plain(kDog)})};
  OpenBoard(board);
  // Each round has to end with the press over, or the next round's first tap would end it instead
  // of starting one.
  for (const size_t picked : {size_t{0}, size_t{1}}) {
    TapArea(picked);
    EXPECT_FALSE(Selected());
    TapArea(3);
    EXPECT_FALSE(Selected()) << "the tap after it only ends the press";
    EXPECT_FALSE(Board()->isPressed);
  }
}

class LockedInRun : public CardSortBoard, public testing::WithParamInterface<TrapType> {};

// A locked card of the run's animal ends the run above it, so no card is taken from beneath one that stays.
TEST_P(LockedInRun, TheRunEndsAboveTheLockedCard) {
  BoardFile board;
  // Without the lock the run would be all three dogs. The key in area 2 stays put, since the cats
  // are spread over several areas and cannot clear.
  board.areas = {AreaOf({Plain(kCat), Plain(kDog), With(kDog, GetParam(), 1), Plain(kDog)}), AreaOf({}),
                 AreaOf({Plain(kCat), Plain(kCat), With(kCat, TrapType::KEY_JAIL, 1), Plain(kDog)}),
                 AreaOf({Plain(kCat)})};
  OpenBoard(board);
  TapArea(0);
  EXPECT_EQ(Board()->validCards.size(), 1u);
  Wait(0.5f);
  TapArea(1);
  Wait(kSettleSeconds);
  EXPECT_EQ(Animals(0), (std::vector{kCat, kDog, kDog}));
  EXPECT_EQ(Area(0).cardsOnArea.size(), 3u) << "every card left is still in play";
  EXPECT_EQ(Animals(1), std::vector{kDog});
  EXPECT_EQ(Cards(0)[2]->trap().isUnlock, GetParam() == TrapType::BLIND_BOX) << "a box opens once it is on top";
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedInRun, testing::Values(TrapType::JAIL, TrapType::BLIND_BOX));

TEST_F(CardSortBoard, ABoxInTheHighestSlotNeverOpensByAMove) {
  BoardFile board;
  // Two slots make the box's slot the highest one. The two dogs that move are not all the dogs, so
  // they stay on the board too.
  board.areas = {AreaOf({Plain(kCat), With(kDog, TrapType::BLIND_BOX)}, 2), AreaOf({Plain(kDog), Plain(kDog)}),
                 AreaOf({})};
  OpenBoard(board);
  Move(1, 2);
  EXPECT_FALSE(Cards(0)[1]->trap().isUnlock);
  EXPECT_FALSE(Cards(0)[1]->character().ActiveSelf()) << "its animal stays hidden";
}

TEST_F(CardSortBoard, TapsWhileAPopupIsOpenMoveNoCard) {
  BoardFile board;
  board.areas = {AreaOf({Plain(kCat), With(kDog, TrapType::BOMB, 2)}), AreaOf({}), AreaOf({Plain(kDog), Plain(kCat)})};
  OpenBoard(board);
  Tap("settingBtn");
  Await("UISettingPopup");
  Wait(0.5f);
  // Area 1 is empty, so a pair of taps that reached the board would carry the bomb's dog over to
  // it.
  for (int i = 0; i < 2; ++i) {
    TapArea(0);
    TapArea(1);
  }
  Wait(1);
  EXPECT_FALSE(Board()->isPressed);
  EXPECT_EQ(Animals(0), (std::vector{kCat, kDog}));
  EXPECT_EQ(State(), GameState::PLAY);
}

TEST_F(CardSortBoard, EveryMoveStepsEveryBombAndOneThatRunsOutLosesBeforeTheClear) {
  BoardFile board;
  // The bomb has two turns. The first move takes the cat off it, and the second brings that cat to
  // the other three, so the completed area and the spent bomb fall on the same move.
  board.areas = {AreaOf({Plain(kCat), Plain(kCat), Plain(kCat)}), AreaOf({With(kDog, TrapType::BOMB, 2), Plain(kCat)}),
                 AreaOf({}), AreaOf({Plain(kDog), Plain(kDuck), Plain(kDuck)})};
  OpenBoard(board);
  const int hearts = DataManager::Heart();
  // The bomb is looked up on every call, because the replay below deals new cards and a kept
  // handle would belong to the old board.
  auto bomb = [] { return Handle<BombObject>(Cards(1).at(0)->CurrentTrap<BombObject>()); };
  EXPECT_EQ(bomb()->amountTxt->text, "2");
  Move(1, 2);
  EXPECT_EQ(bomb()->amountTxt->text, "1") << "a move of other cards steps it too";
  Move(2, 0);
  EXPECT_EQ(State(), GameState::LOSE);
  EXPECT_EQ(Animals(0).size(), 4u) << "the completed area does not clear";
  Await("KN_LoseScreen");

  Tap("replayBtn");
  ASSERT_TRUE(RunUntil([this] { return IsVisible("KN_InGameUI") && State() == GameState::PLAY; }));
  Wait(2);
  EXPECT_EQ(bomb()->currAmount, 2);
  EXPECT_EQ(Animals(1), (std::vector{kDog, kCat}));
  EXPECT_EQ(DataManager::Heart(), hearts);
  EXPECT_FALSE(IsVisible("KN_LoseScreen"));
}

// The dogs clear and their key opens the cats' jail: the cats' area completes while the player holds a cat.
BoardFile JailedCats() {
  // Plain and With are static members of the fixture, so a free function has to reach them through
  // its name.
  const auto Plain = CardSortTest::Plain;
  const auto With = CardSortTest::With;
  BoardFile board;
  // Moving area 1 onto area 0 brings the four dogs together. All three cats already share an area
  // and wait only for their jail, and the ducks, three and one, leave a last move to win with.
  board.areas = {AreaOf({Plain(kDog), Plain(kDog), With(kDog, TrapType::KEY_JAIL, 1)}), AreaOf({Plain(kDog)}),
                 AreaOf({Plain(kCat), With(kCat, TrapType::JAIL, 1), Plain(kCat)}),
                 AreaOf({Plain(kDuck), Plain(kDuck), Plain(kDuck)}), AreaOf({Plain(kDuck)})};
  return board;
}

TEST_F(CardSortBoard, ACardGoneOnItsWayStillEndsTheMoveAndStepsTheBombs) {
  BoardFile board;
  board.areas = {AreaOf({Plain(kCat), Plain(kDog), Plain(kDog)}), AreaOf({With(kDuck, TrapType::BOMB, 3)}), AreaOf({}),
                 AreaOf({Plain(kCat)})};
  OpenBoard(board);
  const std::vector<Handle<CardController>> dogs = Cards(0);
  TapArea(0);
  Wait(0.3f);
  TapArea(2);
  ASSERT_TRUE(Board()->IsMoving());
  // The lifted run's top card goes while in flight, so it never lands; the move must still end
  // with the one dog that is left.
  dogs[2]->Object().Destroy();
  Wait(kSettleSeconds);
  EXPECT_FALSE(Board()->IsMoving()) << "the board is not locked for good";
  EXPECT_EQ(Cards(1).at(0)->CurrentTrap<BombObject>()->currAmount, 2);
  EXPECT_EQ(Animals(2), std::vector{kDog});

  Move(3, 0);
  EXPECT_TRUE(Animals(3).empty()) << "the next move is taken";
}

TEST_F(CardSortBoard, AnOpeningJailPutsBackARunLiftedFromItsAreaAndTheBoardPlaysOn) {
  OpenBoard(JailedCats());
  // The dogs have landed; their key is yet to reach the jail.
  Move(1, 0, 0.5f);
  // This lifts the plain cat that stands above the jailed one, so the area is one card short in
  // the hand when its jail opens.
  TapArea(2);
  ASSERT_TRUE(Selected());
  Wait(kSettleSeconds);
  EXPECT_TRUE(Animals(2).empty()) << "the cats leave once their jail is open";
  EXPECT_FALSE(Board()->isPressed);
  EXPECT_TRUE(Board()->validCards.empty());
  Move(4, 3);
  EXPECT_EQ(State(), GameState::WIN);
}

// A jail's check falls while the ducks' move is under way: left alone, or after a tap has reached a shelf, as one just
// added by "More room" can be reached.
struct DuringTheMove {
  const char* name;
  bool tapsAShelf;
};

class AJailCheckDuringAMove : public CardSortBoard, public testing::WithParamInterface<DuringTheMove> {};

TEST_P(AJailCheckDuringAMove, WaitsForTheMoveToEnd) {
  OpenBoard(JailedCats());
  // The jail is opened by hand, without its key, so that the clear check can be asked for at a
  // chosen moment. Only the move under way then keeps the cats from clearing.
  Cards(2)[1]->trap().isUnlock = true;
  TapArea(4);
  Wait(0.3f);
  TapArea(3);
  if (GetParam().tapsAShelf) {
    // The shelf is made to take taps by hand, so that a new press starts in mid-move; that press
    // must not pass for the move's end.
    Area(0).EnableInteract(true);
    TapArea(0);
    ASSERT_TRUE(Board()->isPressed);
  }
  EXPECT_TRUE(Board()->IsMoving());
  Board()->RequestClearCheck(Area(2));
  EXPECT_EQ(Animals(2).size(), 3u) << "held while the ducks are on their way";
  Wait(kSettleSeconds);
  EXPECT_TRUE(Animals(2).empty());
  EXPECT_TRUE(Animals(3).empty()) << "the move's own shelf clears as it lands";
}

INSTANTIATE_TEST_SUITE_P(Moves, AJailCheckDuringAMove,
                         testing::Values(DuringTheMove{"noTap", false}, DuringTheMove{"aTapOnAShelf", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSortBoard, ReplayingWhileCardsLeaveLeavesNoDelayBehind) {
  OpenBoard(JailedCats());
  // After 0.1 s the dogs' key has yet to open the jail, so the replay comes with that work still
  // pending.
  Move(1, 0, 0.1f);
  Tap("replayBtn");
  Wait(kSettleSeconds);
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_EQ(Animals(2).size(), 3u);
  EXPECT_FALSE(Cards(2)[1]->trap().isUnlock) << "the old key opened nothing on the new board";
}

TEST_F(CardSortBoard, TheTutorialLetsOnlyThePointedAreaTakeTaps) {
  Open(7);
  const KN_Tutorial& guide = KN_Tutorial::Require();
  ASSERT_TRUE(guide.root->ActiveSelf());
  const AreaController* pointed = guide.fromArea->area.Get();
  for (size_t i = 0; i < Board()->allAreas.size(); ++i) {
    if (&Area(i) == pointed) continue;
    TapArea(i);
    EXPECT_FALSE(Board()->isPressed) << "area " << i;
  }
  // The ignored taps have used up no step of the guide.
  EXPECT_EQ(Board()->pairingTutorial.size(), 2u);
}

TEST_F(CardSortBoard, APlayerWhoTapsWhereTheGuideHandStandsPlaysTheFirstBoardThrough) {
  Open(7);
  const KN_Tutorial& guide = KN_Tutorial::Require();
  const GameObject* hand = guide.root->Find("hand");
  ASSERT_NE(hand, nullptr);
  // Each guided move is a pick and a drop, each pointed at in turn.
  for (int tap = 0; tap < 6 && State() == GameState::PLAY; ++tap) {
    ASSERT_TRUE(guide.root->ActiveSelf()) << "tap " << tap;
    TapWorld(hand->Position());
    // Even taps pick a run and need only its lift; odd taps drop it and need the flight and any
    // clear to finish.
    Wait(tap % 2 == 0 ? 0.3f : kSettleSeconds);
  }
  EXPECT_EQ(State(), GameState::WIN);
}

class CountedScreen : public ScreenUI {
 public:
  void Initialize(UIManager& manager) override {
    ScreenUI::Initialize(manager);
    ++initialized;
  }
  int initialized = 0;
};

TEST_F(CardSortBoard, StartingALevelAgainBindsNoScreenTwice) {
  LaunchInMenu(kOwnBoardLevel);
  // The screen is added after the launch has initialised the others, so its count stays 0 unless
  // starting a level runs the initialisation again.
  auto& kept = UIManager::Require().screenHolder->AddChild("kept").Add<CountedScreen>();
  kept.isCache = true;
  for (int start = 0; start < 2; ++start) {
    TapWhenReady("adventureModeButton");
    Await("KN_InGameUI");
    Wait(2);
    GameManager::Require().BackToMenu(true);
    AwaitQuietMenu();
  }
  EXPECT_EQ(kept.initialized, 0) << "a repeated initialisation adopts and binds nothing";
}

}  // namespace
}  // namespace plumfall
