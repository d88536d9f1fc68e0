/*
 * Checks what surrounds a card-sort board: that packaged boards can be won, how a small one is
 * laid out, and what the buttons, hearts, level numbers and remote level order do. Tests open
 * either a packaged level by number or a board of their own under kOwnBoardLevel. A replay
 * replaces the board, so tests wait until a board and the in-game screen are both there before
 * reading again. Card counts and board handles serve to tell one deal from another.
 */
#include "base/archive.h"
#include "base/format.h"
#include "board_solver.h"
#include "card_sort_test.h"
#include "engine/animation/figure.h"
#include "engine/assets/assets.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/card_sort/kn_screens.h"
#include "game/data/config_manager.h"
#include "game/data/data_level_extractor.h"
#include "platform/developer_mode.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using Kennelo::GameState;

BoardFile PackagedBoard(int level) { return ReadBoardFile(Assets::Read(LevelContainerSO::FilePath(level))).value(); }

class CardSortSolutions : public CardSortTest, public testing::WithParamInterface<int> {};

TEST_P(CardSortSolutions, ASolutionPlayedAsTapsWins) {
  const int level = GetParam();
  const BoardFile board = PackagedBoard(level);
  std::vector<BoardMove> moves;
  if (board.IsTutorial()) {
    // The guide lets only the pointed areas take taps, so its own moves are the ones to play.
    for (const BoardStep& step : board.tutorial) moves.push_back({step.fromArea, step.toArea});
  } else {
    // value() throws when the search returns nothing, so a board without a found win fails here,
    // before the level is opened.
    moves = SolveBoard(board).value();
  }
  Open(level);
  for (const BoardMove& move : moves) {
    // A board that is decided before the last move stops the test at the move that would follow.
    ASSERT_EQ(State(), GameState::PLAY);
    Move(static_cast<size_t>(move.from), static_cast<size_t>(move.to));
  }
  EXPECT_EQ(State(), GameState::WIN);
  EXPECT_EQ(DataManager::Level(), level + 1);
  Await("UIADWinScreen");
  EXPECT_FALSE(Prefs().HasKey("kn_current_level"));
}

// The range excludes its end, so this runs the twenty levels 7, 17, 27 and so on up to 197.
INSTANTIATE_TEST_SUITE_P(Boards, CardSortSolutions, testing::Range(7, 200, 10));

// The first board has two shelves on the left and one on the right, at each of the phone's shapes.
class CardSortLayout : public CardSortTest, public testing::WithParamInterface<Vec2> {
 protected:
  // A shelf's picture in canvas units from the top left.
  [[nodiscard]] static Rect ShelfOnScreen(size_t area) {
    const Rect world = Area(area).Object().Find("shelf")->Get<SpriteRenderer>()->Bounds();
    const Vec2 a = PositionOfWorld(world.min);
    const Vec2 b = PositionOfWorld(world.max);
    // Canvas y grows downwards, so the world's lowest corner can come out as the larger y. Sorting
    // each axis keeps min above and to the left of max.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
};

TEST_P(CardSortLayout, ASmallBoardIsCentredAndDrawnAcrossTheScreen) {
  // The shape has to be set before Open, which brings up the screen that it applies to.
  options.size = GetParam();
  Open(7);
  ASSERT_EQ(Board()->allAreas.size(), 3u);
  const Rect upper = ShelfOnScreen(0);
  const Rect lower = ShelfOnScreen(1);
  const Rect lone = ShelfOnScreen(2);
  EXPECT_NEAR(lone.Center().y, (upper.Center().y + lower.Center().y) / 2, 1) << "the lone shelf stands between";
  const float left = std::min({upper.min.x, lower.min.x, lone.min.x});
  const float right = std::max({upper.max.x, lower.max.x, lone.max.x});
  EXPECT_NEAR((left + right) / 2, Screen::kCanvasWidth / 2, 1);
  EXPECT_GT(right - left, 0.9f * Screen::kCanvasWidth);
  // With the board centred to within a unit, a left edge on the screen also keeps the right edge
  // on it, give or take the same margin.
  EXPECT_GE(left, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardSortLayout, testing::Values(Vec2{540, 960}, Vec2{540, 1200}, Vec2{810, 1080}),
                         [](const testing::TestParamInfo<Vec2>& size) {
                           // A test name may hold only letters, digits and underscores, so the
                           // sizes are joined by an x, as in 540x960.
                           return Format("{}x{}", static_cast<int>(size.param.x), static_cast<int>(size.param.y));
                         });

class CardSortFlow : public CardSortTest {
 protected:
  // A plain board: three cats on the left, the fourth on the right, and a dog to keep the board from being won.
  static BoardFile FourCats(int extraAreas = 0) {
    BoardFile board;
    board.areas = {
        {.left = true,
         .cards = {Plain(CardType::Cat_Default), Plain(CardType::Cat_Default), Plain(CardType::Cat_Default)}},
        {.left = false, .cards = {Plain(CardType::Dog_Default), Plain(CardType::Cat_Default)}},
        {.left = true, .cards = {}}};
    // Places alternate between the sides, starting on the left: two of them give one left and one
    // right.
    for (int i = 0; i < extraAreas; ++i) board.extraAreas.push_back({.left = i % 2 == 0});
    return board;
  }
};

TEST_F(CardSortFlow, TheInPlayButtonsAreDeadOnceTheBoardIsWon) {
  BoardFile board = FourCats(1);
  // Taking the dog out leaves four cats and nothing else, so the single move below wins the board.
  board.areas[1].cards = {Plain(CardType::Cat_Default)};
  OpenBoard(board);
  const int hearts = DataManager::Heart();
  const Handle<Kennelo::LevelController> won = Board();
  const size_t areas = won->allAreas.size();
  // The short wait lands after the win is declared and before its screen has come up, while the
  // play buttons can still be tapped.
  Move(1, 0, 0.3f);
  ASSERT_EQ(State(), GameState::WIN);
  for (const char* button : {"replayBtn", "settingBtn", "addAnAreaBtn"}) Tap(button);
  Wait(0.3f);
  EXPECT_FALSE(UIManager::Require().HasPopupShowing());
  ASSERT_EQ(Board(), won.Get()) << "the won board was dealt again";
  EXPECT_EQ(Board()->allAreas.size(), areas);
  Await("UIADWinScreen");
  EXPECT_EQ(DataManager::Level(), kOwnBoardLevel + 1);
  EXPECT_EQ(DataManager::Heart(), hearts);
}

TEST_F(CardSortFlow, ExtraAreasComeOneAPressUntilThePlacesAreUsedAndGoWithAReplay) {
  OpenBoard(FourCats(2));
  const size_t areas = Board()->allAreas.size();
  // The board has two places, so the third press must add nothing.
  for (const size_t expected : {areas + 1, areas + 2, areas + 2}) {
    Tap("addAnAreaBtn");
    Wait(0.2f);
    EXPECT_EQ(Board()->allAreas.size(), expected);
  }
  // Areas are appended, so the old count is the index of the first one added.
  Move(1, areas);
  EXPECT_EQ(Animals(areas), std::vector{CardType::Cat_Default});
  // It came from the right and turned to face the other way on the left.
  EXPECT_LT(Area(areas).slotInfo[0].card->character().LocalScale().x, 0);
  EXPECT_GT(Area(1).slotInfo[0].card->character().LocalScale().x, 0);

  Tap("replayBtn");
  ASSERT_TRUE(RunUntil([&] { return Board() && Board()->allAreas.size() == areas && IsVisible("KN_InGameUI"); }));
  Wait(2);
  Tap("addAnAreaBtn");
  Wait(0.2f);
  EXPECT_EQ(Board()->allAreas.size(), areas + 1) << "a fresh screen counts its extra areas from the start";
}

TEST_F(CardSortFlow, RestartingFromTheSettingsIsFreeWithHeartsToSpareAndLeavingCostsOne) {
  OpenBoard(FourCats());
  // Adding the difference brings the hearts to exactly 2, whatever the player started with.
  DataManager::AddHeart(2 - DataManager::Heart(), {});
  // The move leaves one card in area 1, so the return to two cards below shows that the board was
  // dealt afresh.
  Move(1, 2);
  Tap("settingBtn");
  TapWhenReady("restartButton");
  TapWhenReady("confirmButton");
  ASSERT_TRUE(RunUntil([] { return Board() && Animals(1).size() == 2; }));
  EXPECT_EQ(DataManager::Heart(), 2);
  EXPECT_TRUE(WasLogged("level_retry"));

  Wait(2);
  Tap("settingBtn");
  TapWhenReady("mainMenuButton");
  TapWhenReady("confirmButton");
  Await("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Heart(), 1);
  ASSERT_TRUE(RunUntil([] { return Board() == nullptr; }));
}

TEST_F(CardSortFlow, TheDevelopersLevelFieldLoadsABoardOnReturnAndReplayKeepsTheLevelPlayed) {
  OpenBoard(FourCats(), [] { Settings().Set(kDeveloperSetting, true); });
  Tap("inputField");
  Type("27");
  Send(KeyEvent{Key::Escape});
  Wait(0.2f);
  EXPECT_EQ(TextOf("levelTxt"), Format("Level {}", kOwnBoardLevel)) << "no Return, no load";

  Tap("inputField");
  // The field still holds 27 after Escape, so Enter alone loads it.
  Send(KeyEvent{Key::Enter});
  Wait(0.5f);
  ASSERT_TRUE(Board());
  // The packaged file's own card count identifies the board that was loaded.
  size_t cards = 0;
  for (const BoardArea& area : PackagedBoard(27).areas) cards += area.cards.size();
  EXPECT_EQ(Board()->allCard.size(), cards);
  EXPECT_EQ(TextOf("levelTxt"), "Level 27");
  const Handle<Kennelo::LevelController> loaded = Board();
  KN_LevelManager::Require().LoadLevel(8);
  EXPECT_EQ(Board(), loaded.Get()) << "a number without a board keeps the board in play";

  Tap("replayBtn");
  ASSERT_TRUE(RunUntil([this] { return Board() && IsVisible("KN_InGameUI"); }));
  Wait(2);
  // Five is the size of FourCats, three cats on the left and a dog and a cat on the right, so the
  // board loaded through the field is gone.
  EXPECT_EQ(Board()->allCard.size(), 5u) << "a replay deals the adventure level's board";
  EXPECT_EQ(TextOf("levelTxt"), Format("Level {}", kOwnBoardLevel));
}

TEST_F(CardSortFlow, AboveTheLastLevelTheReplayedLevelsBoardIsPlayedUnderThePlayersNumber) {
  // This steps to the first number past the last level that converts to one ending in 7, the kind
  // of level whose boards the solution tests above open.
  int level = DataLevelExtractor::MAX_LEVEL + 1;
  while (DataLevelExtractor::ConvertLevel(level) % 10 != 7) ++level;
  const int replayed = DataLevelExtractor::ConvertLevel(level);
  Open(level);
  ASSERT_TRUE(Board());
  size_t cards = 0;
  for (const BoardArea& area : PackagedBoard(replayed).areas) cards += area.cards.size();
  EXPECT_EQ(Board()->allCard.size(), cards);
  // The label keeps the player's own number, although the cards come from the replayed level.
  EXPECT_EQ(TextOf("levelTxt"), Format("Level {}", level));

  Tap("replayBtn");
  ASSERT_TRUE(RunUntil([this] { return Board() && IsVisible("KN_InGameUI"); }));
  Wait(2);
  EXPECT_EQ(TextOf("levelTxt"), Format("Level {}", level));
  EXPECT_EQ(Board()->allCard.size(), cards);
}

TEST_F(CardSortFlow, ARemoteOrderThatMakesALevelWithoutABoardCardSortPlaysThePackagedLevel) {
  LaunchInMenu(8);
  // Both rows ask for level 17 as type 2. Level 8 has no board and must keep its packaged mode,
  // while the row for 17 must still hold, so one refused row does not spoil the rest.
  ConfigManager::Require().SetListLevelOrder(
      ToJson(ConfigLevelOrder{"1", "Level,LevelUse,LevelType\n8,17,2\n17,17,2"}));
  EXPECT_EQ(DataLevelExtractor::GetLevelData(8)->gamemode, LevelData::kMergeLevel);
  EXPECT_TRUE(WasLogged("which has no board"));
  EXPECT_EQ(DataLevelExtractor::GetLevelData(17)->gamemode, LevelData::kCardSortLevel);
}

// Nothing shows this screen in play, but it still has to count the player towards the next friend in fifths.
TEST_F(CardSortFlow, TheUnusedWinScreenFillsTheNextFriendsBarInFifths) {
  struct Case {
    int level;
    const char* percent;
    float mask;
    std::string_view clip;
  };
  OpenBoard(FourCats());
  // The mask covers what is still missing: at level 2 the bar shows 60% and the mask fills 0.4,
  // and at level 4 the bar is full and the mask is 0.
  for (const Case& shown : {Case{2, "60%", 0.4f, "Idle"}, Case{4, "100%", 0, "Idle2"}}) {
    SCOPED_TRACE(shown.level);
    // The level is set before the screen is shown, so that the screen opens with this case's
    // progress.
    KN_DataManager::SetLevel(shown.level);
    const Handle<KN_WinScreen> screen = ShowScreen<KN_WinScreen>();
    ASSERT_TRUE(screen);
    Wait(2);
    EXPECT_EQ(screen->processText->text, shown.percent);
    EXPECT_NEAR(screen->processMask->fillAmount, shown.mask, 0.001f);
    EXPECT_EQ(screen->newCharSkeleton->CurrentClip(1), shown.clip);
    // Going back to the in-game screen makes the next case show the win screen anew.
    ShowScreen<KN_InGameUI>();
  }
}

}  // namespace
}  // namespace plumfall
