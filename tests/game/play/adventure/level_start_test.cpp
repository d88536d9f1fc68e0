/*
 * Starts levels in the running game and checks what the player meets before and just after the
 * first drop: counters, goals, the bonus time offer, guides and the board itself. A test usually
 * builds its level in memory with LevelWith and its wrappers, hands it to Play or Open, then
 * drives the game by taps, drops and waits and reads back named interface objects. State that must
 * exist before the level opens goes in through the callback. Tickets and the level number live in
 * DataManager, so the tests that stop and restart the game use them to tell one charge from two.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/play/adventure/ui_level_mode_screen.h"
#include "game/play/merge/dropper.h"
#include "support/level_fixtures.h"

namespace plumfall {
namespace {

using enum DevozType;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class LevelStart : public AdventureTest {};

TEST_F(LevelStart, TheTableOverridesTheFileAndTheClockWaitsForTheFirstAim) {
  // The file grants 5 moves, but the table's row takes them away and sets 75 seconds, hence the
  // infinity sign and 01:15 below.
  Play(WithMoves(LevelWith(), 5), kPlainLevel, {}, "1,true,75,false,0,false,0");
  EXPECT_TRUE(IsVisible("infinityCount"));
  EXPECT_FALSE(IsVisible("scoreCountGroup"));
  Wait(3);
  EXPECT_EQ(TextOf("remainTimeCount"), "01:15");
  // The first drop starts the clock: about 2.5 of the 75 seconds go, leaving some 72.5, which
  // reads 01:12.
  DropAt(0);
  Wait(2.5f);
  EXPECT_EQ(TextOf("remainTimeCount"), "01:12");
  // An armed bomb holds the clock, so three more seconds change nothing.
  Tap("BOMB");
  Wait(3);
  EXPECT_EQ(TextOf("remainTimeCount"), "01:12");
}

TEST_F(LevelStart, AdBreaksTakeTheClockOff) {
  // One second would run out well within the wait below, so a level still unfinished shows that
  // the clock is not merely hidden.
  Play(Timed(LevelWith(), 1), kPlainLevel, [] { DataManager::SetCF_EnableTime(1); });
  DropAt(0);
  Wait(3);
  EXPECT_FALSE(IsVisible("timer"));
  EXPECT_FALSE(Mode().isFinished());
}

TEST_F(LevelStart, ZeroTargetsLeaveTheBarsEmpty) {
  Play(WithScore(Timed(LevelWith(), 0), 0));
  // With a target of 0 a plain ratio would be 50/0. The text is held to the target and the fill
  // must be exactly 0, which a NaN would also fail.
  Mode().levelModeScreen()->UpdateScoreCount(50);
  Wait(1);
  EXPECT_EQ(TextOf("scoreCountText"), "0/0");
  EXPECT_EQ(Mode().levelModeScreen()->scoreCountImg->fillAmount, 0);
  EXPECT_EQ(Mode().levelModeScreen()->timerImg->fillAmount, 0);
}

TEST_F(LevelStart, AScoreTargetBesideGoalsSitsOnTheGoalPlateUnderThem) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const LevelData goals = WithScore(LevelWith({kFarGoal, ObjectGoal(item_id::kBox, 3)}), 500);
  for (const LevelData& level : {goals, Timed(goals, 60)}) {
    SCOPED_TRACE(level.timeCount ? "with a clock" : "without a clock");
    Play(level);
    Wait(3);
    const UILevelModeScreen& screen = *Mode().levelModeScreen();
    const Rect plate = screen.topUi->Find("plate")->WorldRect();
    const Rect bar = screen.scoreCountGroup->WorldRect();
    EXPECT_TRUE(plate.Contains(bar.min) && plate.Contains(bar.max));
    for (int i = 0; i < screen.goalRow->ChildCount(); ++i) {
      // Goal slots that are switched off keep a rectangle but are not drawn, so they are passed
      // over.
      const GameObject& goal = screen.goalRow->Child(i);
      EXPECT_FALSE(goal.ActiveSelf() && overlap(goal.WorldRect(), bar)) << "goal " << i;
    }
  }
}

TEST_F(LevelStart, GoalsThenBonusTimeThenHelp) {
  // More than the price, so that a second charge shows.
  Open(Timed(LevelWith(), 60), 18, [] { DataManager::AddTicket(3, {}); });
  // Read after the start, so the last check measures the charge alone, whatever the player began
  // with.
  const int tickets = DataManager::Ticket();
  // A press hurries the goals away; their own timer must not start them a second time.
  Wait(1);
  TapAt({540, 1500});
  TapWhenReady("UIBonusTimePopup/ticketButton");
  TapWhenReady("UIStartTutorial/closeButton");
  AwaitGone("UIStartTutorial");
  // 60 seconds of the level and 30 bought make 90; nothing has been dropped yet, so none of them
  // has run off.
  EXPECT_EQ(TextOf("remainTimeCount"), "01:30");
  EXPECT_EQ(DataManager::Ticket(), tickets - 1);
  EXPECT_FALSE(UIManager::Require().HasPopupShowing());
}

// Seconds bought at the start are owed until they reach the timer: a game stopped while they fly there gives them at
// the level's next start, with no second offer and no second charge. Once they have landed they are spent, and the
// next start offers them again.
TEST_F(LevelStart, BonusTimeBoughtBeforeAStopIsGivenOnce) {
  constexpr int kTimedLevel = 18;
  constexpr int kTickets = 3;
  constexpr int kLandedFrames = 180;
  const LevelData level = Timed(LevelWith(), 60);
  // Leads from the menu to the point where the offer would appear. It runs after each new start of
  // the game and substitutes the level again each time.
  const auto toTheOffer = [this, &level] {
    Substitute(level, kTimedLevel);
    TapWhenReady("adventureModeButton");
    Await("UIMissionContainer");
    Wait(1);
    TapAt({540, 1500});
  };
  // A price of 0 tickets marks the ad. The seconds are the whole clock expected, not the gain: 60
  // + 30 reads 01:30 and 60 + 15 reads 01:15.
  struct Payment {
    const char* button;
    int tickets;
    const char* seconds;
  };
  // The ad pays as it is closed.
  for (const Payment payment : {Payment{"ticketButton", 1, "01:30"}, Payment{"adsButton", 0, "01:15"}}) {
    // The number is the frame of the stop, counted from the paying tap: 0, 1, 30 and 50 fall
    // before the seconds land, 180 after.
    for (const Stop stop :
         {Stop{Stop::Kind::Quit, 0}, Stop{Stop::Kind::Kill, 0}, Stop{Stop::Kind::Kill, 1}, Stop{Stop::Kind::Quit, 30},
          Stop{Stop::Kind::Kill, 50}, Stop{Stop::Kind::Quit, kLandedFrames}, Stop{Stop::Kind::Kill, kLandedFrames}}) {
      SCOPED_TRACE(Format("{}, {}", payment.button, stop.Name()));
      // Two payments by seven stops make fourteen runs in one test, so each has to begin without
      // the data of the one before.
      ForgetAll();
      // Adds only the difference, so that the purse holds exactly 3 whatever a new player is
      // given.
      Open(level, kTimedLevel, [] { DataManager::AddTicket(kTickets - DataManager::Ticket(), {}); });
      Wait(1);
      TapAt({540, 1500});
      const std::string button = Format("UIBonusTimePopup/{}", payment.button);
      const bool isAd = payment.tickets == 0;
      if (isAd) {
        TapWhenReady(button);
        Await("TestAd");
        Wait(4);
      }
      // The stop is timed from the tap that pays, which for the ad is its closing and not the
      // button that opens it.
      const std::string payingTap = isAd ? "closeAdButton" : button;
      Await(payingTap);
      Wait(1);
      ASSERT_TRUE(TakeAndStop(stop, [&] { Tap(payingTap); }));
      Launch();
      AwaitQuietMenu();
      EXPECT_EQ(DataManager::Ticket(), kTickets - payment.tickets);
      toTheOffer();
      const bool owed = stop.at != kLandedFrames;
      if (owed) {
        // Polled because the owed seconds arrive a little after the level opens; the clock may
        // show 01:00 first.
        EXPECT_TRUE(
            RunUntil([&] { return IsVisible("remainTimeCount") && TextOf("remainTimeCount") == payment.seconds; }, 5));
        EXPECT_FALSE(IsVisible("UIBonusTimePopup")) << "offered again over seconds already bought";
      } else {
        Await("UIBonusTimePopup");
        EXPECT_EQ(TextOf("remainTimeCount"), "01:00");
      }
      EXPECT_EQ(DataManager::Ticket(), kTickets - payment.tickets) << "a second charge";
      // What was owed is spent with its landing: a later start offers the seconds again.
      if (!owed) continue;
      // Gives the landing time to be recorded before the game stops again; otherwise the seconds
      // would still be owed at the third start.
      Wait(2);
      Restart();
      AwaitQuietMenu();
      toTheOffer();
      Await("UIBonusTimePopup");
      EXPECT_EQ(TextOf("remainTimeCount"), "01:00");
    }
  }
}

// The jar is framed by the world camera, so on a wide screen it is narrower in canvas units than on a tall one.
TEST_F(LevelStart, TheFirstSwipeGuideStaysBetweenTheJarWalls) {
  for (const Vec2 size : {Vec2{432, 960}, Vec2{720, 960}}) {
    SCOPED_TRACE(size.x);
    // The size is taken up at launch, so it is set before Play, and the game quits at the end of
    // each round.
    options.size = size;
    Play(LevelWith(), 1);
    const float wall = Mode().dropper->halfWidth;
    // The jar is centred on x = 0, so its walls stand at minus and plus the half width; both are
    // turned into canvas units to compare with the guide.
    const float left = WorldToInterface({-wall, 0}).x;
    const float right = WorldToInterface({wall, 0}).x;
    for (const char* part : {"UIStartTutorial/track/left", "UIStartTutorial/track/right", "UIStartTutorial/hand"}) {
      const Rect rect = Await(part).WorldRect();
      EXPECT_GE(rect.min.x, left) << part;
      EXPECT_LE(rect.max.x, right) << part;
    }
    Quit();
  }
}

TEST_F(LevelStart, TheSlideThatClosesTheFirstLevelsPageAimsAndDrops) {
  Play(LevelWith(), 1);
  Await("UIStartTutorial");
  ASSERT_TRUE(RunUntil(CanDrop, 5));
  // Kept as a handle because the fruit leaves the dropper during the drag; the handle tells
  // whether it still exists before its position is read.
  const Handle<Devoz> fruit = Mode().dropper->Held();
  // A single press does everything: it closes the page, moves the aim from 0 to -1.5 and drops on
  // release.
  Drag(PositionOfWorld({0, 1}), PositionOfWorld({-1.5f, 1}));
  AwaitGone("UIStartTutorial");
  ASSERT_TRUE(fruit);
  EXPECT_NE(Mode().dropper->Held(), fruit.Get()) << "the fruit has left the dropper";
  EXPECT_NEAR(fruit->position().x, -1.5f, 0.01f);
}

TEST_F(LevelStart, ABoosterIsPresentedAndGuidedOnlyOnce) {
  LevelData level = LevelWith();
  // The only fruit laid, so it is the one at index 0 below, and an empty board proves that the
  // bomb took it.
  level.fruits = {OnFloor(Size4, 1)};
  Play(level, 2);
  TapWhenReady("UIUnlockBooster/claim");
  TapWhenReady("guideButtonClick/BOMB");
  TapWorld(Board().ListDevoz().at(0)->position());
  Wait(1);
  EXPECT_TRUE(Sizes().empty());
  EXPECT_FALSE(IsVisible("UITutorial/hand"));

  // Enters the level a second time within the same session, without a win in between, so the
  // booster would be presented again if its showing were not remembered.
  GameManager::Require().PlayAdventureMode();
  Await("UIMissionContainer");
  AwaitGone("UIMissionContainer");
  Wait(1);
  EXPECT_FALSE(IsVisible("UIUnlockBooster"));
}

// A fruit that the bird drops onto the highest laid fruit, once the board has settled, still rests under the line:
// no attempt may end on its first drop.
TEST_F(LevelStart, EveryPackagedBoardLeavesRoomToDropOntoItsLaidFruits) {
  std::map<int, LevelData> boards;
  for (int number = 1; number <= DataLevelExtractor::MAX_LEVEL; ++number) {
    const auto order = DataLevelExtractor::GetLevelOrder(number);
    if (!order || order->LevelType != 1) continue;
    std::optional<LevelData> level = DataLevelExtractor::GetLevelData(number);
    ASSERT_TRUE(level) << "level " << number;
    if (!level->fruits.empty()) boards.emplace(number, std::move(*level));
  }
  // Guards against a pass on nothing: if the files failed to yield boards with fruits, the loop
  // below would check too little.
  ASSERT_GT(boards.size(), 40u);
  const float largestDrop = DevozRadius(Size5);
  for (const auto& [number, level] : boards) {
    SCOPED_TRACE(Format("level {}", number));
    Play(level);
    Wait(3);
    // Starts at the floor and rises to the highest upper edge, each fruit's centre plus its
    // radius.
    float top = kFloor;
    for (const Devoz* fruit : Board().ListDevoz())
      top = std::max(top, fruit->position().y + DevozRadius(fruit->devozType));
    // A fruit resting on that top has its centre one radius above it, and it is this centre that
    // must lie below the line.
    EXPECT_LT(top + largestDrop, Mode().loseLine->Height()) << "the highest laid fruit's top is at " << top;
    Quit();
  }
}

TEST_F(LevelStart, Level201ReplaysAnEarlierFileUnderItsOwnNumber) {
  // Two of the smallest fruits merge into the goal, so one pair wins; the level must then rise to
  // 202, counted from the number played and not from the file replayed.
  Play(LevelWith({FruitGoal(Size2)}), 201);
  EXPECT_EQ(TextOf("curentLevel"), "Lv.201");
  PlacePair(Size1);
  Await("UIADWinScreen");
  EXPECT_EQ(DataManager::Level(), 202);
}

TEST_F(LevelStart, TheEditorGetsAnEmptyBoardThatDoesNotPlay) {
  LaunchInMenu();
  int opened = 0;
  // The signal is static and may already have listeners; clearing it leaves the counter as the
  // only one, so no editor opens over the test.
  AdventureMode::openEditor->Clear();
  AdventureMode::openEditor->Connect(nullptr, [&](AdventureMode&) { ++opened; });
  GameManager::Require().PlayEditMode();
  Wait(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Mode().IsPlaying());
  // Inactive objects are included, so a fruit prepared but not yet shown in the dropper would
  // count as well.
  EXPECT_TRUE(Mode().Object().GetAllInChildren<Devoz>(Inactive::Include).empty());
}

}  // namespace
}  // namespace plumfall
