// A card-sort board is decided by the drop, or the jail, that decides it: from that frame no input plays it again, and
// the win is paid once however the player leaves, quits or is killed in the flight and the fireworks that follow.
#include "card_sort_test.h"
#include "engine/ui/button.h"
#include "game/card_sort/kn_screens.h"
#include "game/card_sort/trap_objects.h"
#include "game/data/building_tables.h"
#include "game/flow/game_manager.h"
#include "platform/developer_mode.h"
#include "platform/settings.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using Kennelo::GameState;
constexpr CardType kCat = CardType::Cat_Default;
constexpr CardType kDog = CardType::Dog_Default;

BoardArea AreaOf(std::vector<BoardCard> cards, bool left = true) { return {.left = left, .slots = 4, .cards = cards}; }

// The frames of the drop's tap, after the tap's own; the flight of one card lasts 18.
constexpr int kJustBeforeLanding = 14;
// After a move that clears a shelf whose highest card holds a key: the key is on its way, and reaches its jail during
// the flight of a run dropped at once.
constexpr float kKeyUnderWaySeconds = 1.05f;

class CardSortOutcome : public CardSortTest {
 protected:
  // The right area's cat completes the left area's three, and with them the board.
  static BoardFile OneCatFromAWin() {
    BoardFile board;
    board.areas = {AreaOf({Plain(kCat), Plain(kCat), Plain(kCat)}), AreaOf({Plain(kCat)}, false), AreaOf({})};
    board.extraAreas = {{.left = false}};
    return board;
  }

  // The dogs' move clears them; their key, the last dog to leave, then opens the cats' jail, and the cats' clear wins
  // the board almost two seconds after the drop.
  static BoardFile WonByTheJail() {
    BoardFile board;
    board.areas = {AreaOf({Plain(kDog), Plain(kDog), Plain(kDog)}), AreaOf({With(kDog, TrapType::KEY_JAIL, 1)}, false),
                   AreaOf({Plain(kCat), With(kCat, TrapType::JAIL, 1), Plain(kCat)})};
    return board;
  }

  [[nodiscard]] static bool IsJailOpen() { return Area(2).slotInfo[1].card->trap().isUnlock; }

  struct Purse {
    int level;
    int coins;
    int hammers;
    int hearts;
  };

  [[nodiscard]] static Purse Now() {
    return {DataManager::Level(), DataManager::Coin(), DataManager::BuildingHammer(), DataManager::Heart()};
  }

  // One win of the board, paid once, and not a heart spent.
  static void ExpectOneWin(const Purse& before) {
    const Purse now = Now();
    EXPECT_EQ(now.level, kOwnBoardLevel + 1);
    EXPECT_EQ(now.coins, before.coins + KN_LevelManager::Require().coin);
    EXPECT_EQ(now.hammers, before.hammers + DataManager::Require().BuildingQuestContainer().hammerRewardPerLevel);
    EXPECT_EQ(now.hearts, before.hearts);
  }

  void OpenForTheDeveloper(const BoardFile& board) {
    OpenBoard(board, [] { Settings().Set(kDeveloperSetting, true); });
  }

  // Selects the run of one area and drops it on another, and stops in the frames of the drop's tap.
  void Drop(size_t from, size_t to) {
    TapArea(from);
    Wait(0.3f);
    TapArea(to);
  }

  // The farm that the window used to open: whatever board is in play, its winning move is made again.
  void WinAgainIfDealtAgain() {
    Wait(3);
    if (Board() && State() == GameState::PLAY) Move(1, 0);
  }

  // Whatever was held goes into the wallet at the start.
  void StartAgain() {
    Kill();
    Launch();
    AwaitQuietMenu();
  }
};

class InTheWinningFlight;

// Each of the level's inputs, in the flight of the winning cards.
struct WindowInput {
  const char* name;
  void (*act)(InTheWinningFlight& test);
};

class InTheWinningFlight : public CardSortOutcome, public testing::WithParamInterface<std::tuple<WindowInput, int>> {
 public:
  void TapButton(const char* name) { Tap(name); }
  // A button of a popup that the input may have opened.
  void TapIfShown(const char* name) {
    Wait(0.6f);
    if (!CanTap(name)) return;
    shownAPopup = true;
    TapWhenReady(name);
  }
  void TapTheBoard() {
    TapArea(0);
    Wait(0.1f);
    TapArea(2);
  }
  void TypeALevel() {
    Tap("inputField");
    Type(std::to_string(kOwnBoardLevel));
    Send(KeyEvent{Key::Enter});
  }
  // The buttons grey out as the board is decided, before a tap can reach them, so their handlers are called.
  static KN_InGameUI& Screen() { return *UIManager::Require().GetScreenActive<KN_InGameUI>(); }

  bool shownAPopup = false;
};

const WindowInput kWindowInputs[] = {
    {"replay", [](InTheWinningFlight& test) { test.TapButton("replayBtn"); }},
    {"settingsRestart",
     [](InTheWinningFlight& test) {
       test.TapButton("settingBtn");
       test.TapIfShown("restartButton");
       test.TapIfShown("confirmButton");
     }},
    {"settingsMenu",
     [](InTheWinningFlight& test) {
       test.TapButton("settingBtn");
       test.TapIfShown("mainMenuButton");
       test.TapIfShown("confirmButton");
     }},
    {"board", [](InTheWinningFlight& test) { test.TapTheBoard(); }},
    {"moreRoom", [](InTheWinningFlight& test) { test.TapButton("addAnAreaBtn"); }},
    {"levelField", [](InTheWinningFlight& test) { test.TypeALevel(); }},
    {"replayHandler", [](InTheWinningFlight&) { InTheWinningFlight::Screen().OnReplay(); }},
    {"settingsHandler", [](InTheWinningFlight&) { InTheWinningFlight::Screen().OnSetting(); }},
    {"moreRoomHandler", [](InTheWinningFlight&) { InTheWinningFlight::Screen().OnAddAnArea(); }},
};

TEST_P(InTheWinningFlight, NoInputPlaysTheBoardAgainAndTheWinIsPaidOnce) {
  const auto& [input, frames] = GetParam();
  OpenForTheDeveloper(OneCatFromAWin());
  const Purse before = Now();
  const Handle<Kennelo::LevelController> won = Board();
  const size_t areas = won->allAreas.size();
  Drop(1, 0);
  EXPECT_EQ(won->Outcome(), LevelOutcome::Won) << "decided by the drop";
  EXPECT_EQ(DataManager::Level(), kOwnBoardLevel + 1) << "and the level rises with it";
  for (int frame = 0; frame < frames; ++frame) RunFrame();
  ASSERT_EQ(State(), GameState::PLAY) << "the cat is still on its way";

  input.act(*this);
  EXPECT_FALSE(UIManager::IsInTransition()) << "a curtain came down over the decided board";
  EXPECT_FALSE(shownAPopup || UIManager::Require().HasPopupShowing()) << "a popup opened over the decided board";
  Await("UIADWinScreen");
  EXPECT_EQ(Board(), won.Get()) << "the won board was dealt again";
  EXPECT_EQ(won->allAreas.size(), areas);
  WinAgainIfDealtAgain();
  StartAgain();
  ExpectOneWin(before);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InTheWinningFlight,
                         testing::Combine(testing::ValuesIn(kWindowInputs), testing::Values(0, 3, kJustBeforeLanding)),
                         [](const auto& info) {
                           return Format("{}_{}FramesAfter", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

class StoppedInTheWinningFlight : public CardSortOutcome, public testing::WithParamInterface<Stop> {};

TEST_P(StoppedInTheWinningFlight, TheNextStartHasTheWinPaidOnce) {
  OpenBoard(OneCatFromAWin());
  const Purse before = Now();
  TapArea(1);
  Wait(0.3f);
  ASSERT_TRUE(TakeAndStop(GetParam(), [this] { TapArea(0); }));
  Launch();
  AwaitQuietMenu();
  ExpectOneWin(before);
  // Nothing more comes of it on the start after.
  RestartInMenu();
  ExpectOneWin(before);
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedInTheWinningFlight,
                         testing::Values(Stop{Stop::Kind::Quit, 0}, Stop{Stop::Kind::Kill, 0},
                                         Stop{Stop::Kind::Quit, kJustBeforeLanding},
                                         Stop{Stop::Kind::Kill, kJustBeforeLanding}),
                         [](const auto& info) {
                           return Format("{}{}", info.param.kind == Stop::Kind::Quit ? "Quit" : "Kill", info.param.at);
                         });

// The settings popup, or the heart warning behind it, is open when the jail's timer wins the board.
struct OpenWhenTheJailWins {
  const char* name;
  const char* settingsButton;
  // The warning is opened before the board is won, and confirmed after.
  bool warningFirst;
  bool toTheMenu;
};

class UnderAPopupWhenTheJailWins : public CardSortOutcome, public testing::WithParamInterface<OpenWhenTheJailWins> {};

TEST_P(UnderAPopupWhenTheJailWins, TheButtonsChargeNothingAndTheWinStands) {
  const OpenWhenTheJailWins& open = GetParam();
  OpenBoard(WonByTheJail());
  const Purse before = Now();
  const Handle<Kennelo::LevelController> board = Board();
  Drop(1, 0);
  ASSERT_FALSE(board->IsDecided()) << "the jail is shut at the drop";
  Tap("settingBtn");
  if (open.warningFirst) {
    TapWhenReady(open.settingsButton);
    Await("UIDecreaseHeart");
  }
  ASSERT_TRUE(RunUntil([&] { return board->IsDecided(); }));
  ASSERT_TRUE(UIManager::Require().HasPopupShowing());
  EXPECT_EQ(DataManager::Level(), kOwnBoardLevel + 1);

  TapWhenReady(open.warningFirst ? "confirmButton" : open.settingsButton);
  EXPECT_FALSE(IsVisible("UIDecreaseHeart")) << "no warning of a cost";
  EXPECT_FALSE(WasLogged("level_retry")) << "a won board is not retried";
  if (open.toTheMenu) {
    Await("UIMainMenuScreen");
    Wait(3);
    EXPECT_FALSE(IsVisible("UIADWinScreen")) << "the won board's screen came over the menu";
    ExpectOneWin(before);
  } else {
    Await("UIADWinScreen");
    EXPECT_EQ(Board(), board.Get());
  }
  StartAgain();
  ExpectOneWin(before);
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnderAPopupWhenTheJailWins,
                         testing::Values(OpenWhenTheJailWins{"restart", "restartButton", false, false},
                                         OpenWhenTheJailWins{"menu", "mainMenuButton", false, true},
                                         OpenWhenTheJailWins{"restartWarning", "restartButton", true, false},
                                         OpenWhenTheJailWins{"menuWarning", "mainMenuButton", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player replays, or pays a heart to leave, just as the key reaches its jail: the board being left wins nothing.
struct LeftAsTheJailOpens {
  const char* name;
  bool toTheMenu;
};

class LeftAsTheJailOpensTest : public CardSortOutcome, public testing::WithParamInterface<LeftAsTheJailOpens> {};

TEST_P(LeftAsTheJailOpensTest, TheJailsCheckWaitsUnderTheCurtainAndTheBoardIsLeftUnwon) {
  const bool toTheMenu = GetParam().toTheMenu;
  OpenBoard(WonByTheJail());
  const Purse before = Now();
  const Handle<Kennelo::LevelController> board = Board();
  Drop(1, 0);
  if (toTheMenu) {
    Tap("settingBtn");
    TapWhenReady("mainMenuButton");
    ASSERT_TRUE(RunUntil([this] { return CanTap("confirmButton"); }));
    // Its opening has run.
    Wait(0.6f);
    ASSERT_FALSE(IsJailOpen());
  }
  ASSERT_TRUE(RunUntil([] { return IsJailOpen(); }));
  ASSERT_FALSE(board->IsDecided());
  Tap(toTheMenu ? "confirmButton" : "replayBtn");
  Wait(0.3f);
  ASSERT_TRUE(UIManager::IsInTransition()) << "the jail's check fell under the curtain";
  EXPECT_FALSE(board->IsDecided());
  if (toTheMenu) {
    Await("UIMainMenuScreen");
  } else {
    ASSERT_TRUE(RunUntil([&] { return Board() && Board() != board.Get() && IsVisible("KN_InGameUI"); }));
    EXPECT_EQ(Animals(1).size(), 1u) << "a fresh board";
  }
  Wait(3);
  EXPECT_FALSE(IsVisible("UIADWinScreen"));
  EXPECT_EQ(DataManager::Level(), kOwnBoardLevel);
  EXPECT_EQ(Now().coins, before.coins);
  EXPECT_EQ(Now().hearts, before.hearts - (toTheMenu ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeftAsTheJailOpensTest,
                         testing::Values(LeftAsTheJailOpens{"replay", false}, LeftAsTheJailOpens{"menu", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing shows the card-sort mode's own win screen, so no tap reaches its replay: the handler is called over the won
// board that the screen would follow.
TEST_F(CardSortOutcome, TheOwnWinScreensReplayDoesNotDealAWonBoardAgain) {
  OpenBoard(OneCatFromAWin());
  const Purse before = Now();
  const Handle<Kennelo::LevelController> won = Board();
  Move(1, 0);
  ASSERT_EQ(State(), GameState::WIN);
  ShowScreen<KN_WinScreen>()->OnReplay();
  Wait(3);
  EXPECT_EQ(Board(), won.Get());
  EXPECT_TRUE(IsVisible("KN_WinScreen")) << "the screen gave way to a replay";
  WinAgainIfDealtAgain();
  StartAgain();
  ExpectOneWin(before);
}

// The replay is tapped before the jail opens. Unlike a curtain, its loading popup does not hold the jail's check back,
// so the board is won under it, and stays won.
TEST_F(CardSortOutcome, ABoardWonUnderTheWinScreensLoadingPopupIsNotDealtAgain) {
  OpenBoard(WonByTheJail());
  const Purse before = Now();
  const Handle<Kennelo::LevelController> board = Board();
  Drop(1, 0);
  ASSERT_FALSE(board->IsDecided()) << "the jail is shut at the drop";
  ShowScreen<KN_WinScreen>()->OnReplay();
  ASSERT_TRUE(RunUntil([&] { return board->IsDecided(); }));
  ASSERT_TRUE(IsVisible("KN_LoadingPopupUI")) << "won under the popup";
  Await("UIADWinScreen");
  EXPECT_EQ(Board(), board.Get()) << "the won board was dealt again";
  WinAgainIfDealtAgain();
  StartAgain();
  ExpectOneWin(before);
}

// The key reaches the jail of the shelf that the run is landing on, after the drop and after the replay: the landing
// under the curtain would complete the shelf, and with it the board that is being left.
TEST_F(CardSortOutcome, AMoveThatLandsUnderTheReplayCurtainDoesNotWinTheBoardBeingLeft) {
  BoardFile jailed;
  jailed.areas = {AreaOf({Plain(kDog), Plain(kDog), Plain(kDog)}), AreaOf({With(kDog, TrapType::KEY_JAIL, 1)}, false),
                  AreaOf({Plain(kCat), With(kCat, TrapType::JAIL, 1)}), AreaOf({Plain(kCat)}, false)};
  OpenBoard(jailed);
  const Purse before = Now();
  const Handle<Kennelo::LevelController> left = Board();
  // The dogs clear, and their key sets off for the jail.
  Move(1, 0, kKeyUnderWaySeconds);
  Drop(3, 2);
  ASSERT_FALSE(IsJailOpen()) << "the jail is shut at the drop";
  Tap("replayBtn");
  ASSERT_TRUE(RunUntil([] { return IsJailOpen(); }));
  ASSERT_TRUE(left->IsMoving()) << "the jail opened after the landing";
  ASSERT_TRUE(RunUntil([&] { return !left || !left->IsMoving(); }));
  ASSERT_TRUE(left && UIManager::IsInTransition()) << "the run landed out of the curtain's time";
  EXPECT_FALSE(left->IsDecided()) << "the landing won the board under the curtain";
  ASSERT_TRUE(RunUntil([&] { return IsVisible("KN_InGameUI") && Board() && Board() != left.Get(); }));
  Wait(3);
  EXPECT_FALSE(IsVisible("UIADWinScreen"));
  EXPECT_EQ(DataManager::Level(), kOwnBoardLevel);
  EXPECT_EQ(Now().coins, before.coins);
}

TEST_F(CardSortOutcome, AMoveWhileTheReplayCurtainFallsIsNotTaken) {
  OpenBoard(OneCatFromAWin());
  const Purse before = Now();
  Tap("replayBtn");
  Drop(1, 0);
  Wait(kSettleSeconds);
  EXPECT_EQ(DataManager::Level(), kOwnBoardLevel);
  ASSERT_TRUE(RunUntil([this] { return IsVisible("KN_InGameUI") && Board() && Animals(1).size() == 1; }));
  EXPECT_EQ(Now().coins, before.coins);
}

TEST_F(CardSortOutcome, ALosingDropClosesTheBoardAndTheLoseScreenStillReplaysFree) {
  BoardFile board;
  board.areas = {AreaOf({Plain(kCat), Plain(kCat), Plain(kCat)}), AreaOf({With(kDog, TrapType::BOMB, 1)}),
                 AreaOf({Plain(kCat)}), AreaOf({Plain(kDog)})};
  OpenBoard(board);
  const Purse before = Now();
  const Handle<Kennelo::LevelController> lost = Board();
  Drop(2, 0);
  EXPECT_EQ(lost->Outcome(), LevelOutcome::Lost) << "decided by the drop";
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_FALSE(Await("replayBtn").Get<Button>()->IsInteractable()) << "greyed from the drop";
  Tap("replayBtn");
  Await("KN_LoseScreen");
  EXPECT_EQ(Board(), lost.Get());
  Move(3, 2);
  EXPECT_EQ(Animals(3).size(), 1u) << "the lost board took a move under its lose screen";
  ASSERT_TRUE(IsVisible("KN_LoseScreen"));

  Tap("replayBtn");
  ASSERT_TRUE(RunUntil([this] { return IsVisible("KN_InGameUI") && State() == GameState::PLAY; }));
  EXPECT_NE(Board(), lost.Get());
  EXPECT_FALSE(Board()->IsDecided());
  EXPECT_EQ(Now().hearts, before.hearts);
}

// A bomb on a card that has cleared is on its way out with the card, and counts no more moves.
TEST_F(CardSortOutcome, ABombThatHasClearedDoesNotGoOffOnTheNextMove) {
  BoardFile board;
  board.areas = {AreaOf({Plain(kDog), Plain(kDog), Plain(kDog)}), AreaOf({With(kDog, TrapType::BOMB, 2)}, false),
                 AreaOf({Plain(kCat)}), AreaOf({Plain(kCat)}, false)};
  OpenBoard(board);
  // The bomb's dog lands in the highest slot, and is the last to leave when the dogs clear, 0.6 s later.
  Move(1, 0, 0.32f);
  ASSERT_TRUE(Animals(0).empty());
  TapArea(3);
  TapArea(2);
  Wait(0.35f);
  EXPECT_EQ(State(), GameState::WIN) << "the cleared bomb went off";
  Await("UIADWinScreen");
}

}  // namespace
}  // namespace plumfall
