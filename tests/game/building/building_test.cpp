/*
 * Plays the building of chapters through the menu by taps, and reaches later states by writing a
 * progress file and restarting. Hammers and coins are kept in the preferences and built objects in
 * the progress file, so several tests stop the game between the two and check that they still
 * agree. RestartFrom follows a launch in each test that uses it, and it replaces the progress
 * while the wallet stays as it was.
 */
#include "base/format.h"
#include "core/storage/save_load_util.h"
#include "game/building/building_manager.h"
#include "game/building/building_template.h"
#include "game/building/chapter_gift.h"
#include "game/building/save_load_system.h"
#include "game/building/ui_story.h"
#include "game/building/visual_fly_star_buiding.h"
#include "platform/data_folder.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

class Building : public MenuTest {
 protected:
  void LaunchWithHammers(int hammers) {
    LaunchInMenu(3, [hammers] { DataManager::AddHammer(hammers, "test"); });
  }

  void RestartFrom(const DataBuilding& save) {
    // The whole file is replaced, so fields that a test leaves out take their defaults: a save
    // that names only built objects is one for the first chapter with none finished.
    SaveLoadUtil::SaveData(save, BuildingManager::FILE_DATA_BUILDING);
    RestartInMenu();
  }

  // From the open quest popup to its return.
  void BuildFirstOffered() {
    TapWhenReady("btnBuilding");
    // The popup closes while the object is shown. Without waiting for it to go, the next wait
    // would find the popup that is still open and return too early.
    AwaitGone("UIBuildingQuestPopup");
    Await("UIBuildingQuestPopup");
  }

  static const DataBuilding& Saved() { return BuildingManager::Require().GetDataBuilding(); }
};

TEST_F(Building, ABuildSpendsHammersShowsTheObjectAndSurvivesARestart) {
  LaunchWithHammers(2);
  EXPECT_EQ(TextOf("buildButton/noti"), "2") << "each quest is compared with the hammers by itself";
  EXPECT_FALSE(IsVisible("objects/cottage"));

  Tap("buildButton");
  EXPECT_FALSE(IsVisible("btnBuilding#3")) << "the second group waits";
  // The second quest costs both hammers, so the notice of 2 above does not mean that two builds
  // can be paid for. The first quest is still offered afterwards, and tapping it leads to the
  // popup about playing on.
  TapWhenReady("btnBuilding#2");
  EXPECT_EQ(DataManager::BuildingHammer(), 0);
  AwaitGone("UIBuildingQuestPopup");
  EXPECT_FALSE(CanTap("storyTab")) << "a tap here would cut the build short";
  Await("objects/cottage");
  Await("UIBuildingQuestPopup");
  TapWhenReady("btnBuilding");
  Await("UIBuildingKeepPlaying");
  EXPECT_EQ(Saved().currentChapter.listObjectComplete, std::vector{1});

  RestartInMenu();
  EXPECT_TRUE(IsVisible("objects/cottage"));
  EXPECT_FALSE(IsVisible("objects/plum_tree"));
  EXPECT_FALSE(IsVisible("buildButton/noti"));
  EXPECT_EQ(TextOf("buildButton"), "Chapter 1 1/7");
}

TEST_F(Building, TheQuestListIsAsTallAsTheGroupThatItOffers) {
  LaunchWithHammers(3);
  Tap("buildButton");
  // The first group of two, its second quest once the first is built, and the next group of three.
  for (const int cells : {2, 1, 3}) {
    Wait(3);
    const Rect well = Await("UIBuildingQuestPopup/well").WorldRect();
    const Rect first = Await("BuildingQuestContainer#1").WorldRect();
    const Rect last = Await(Format("BuildingQuestContainer#{}", cells)).WorldRect();
    EXPECT_FALSE(IsVisible(Format("BuildingQuestContainer#{}", cells + 1)));
    // The space under the last cell has to equal the space above the first, so a well that is too
    // tall or too short for its cells fails.
    EXPECT_NEAR(last.min.y - well.min.y, well.max.y - first.max.y, 1) << cells << " cells";
    if (cells < 3) BuildFirstOffered();
  }
}

TEST_F(Building, EveryChapterCanBeBuiltByTapsAndPaysItsGiftOnce) {
  LaunchWithHammers(1000);
  const std::vector<DB_ChapterQuest> chapters = BuildingManager::Chapters();
  ASSERT_GE(chapters.size(), 5u);
  for (const DB_ChapterQuest& chapter : chapters) {
    SCOPED_TRACE(chapter.title);
    const int gold = DataManager::Coin();
    TapWhenReady("buildButton");
    // Progress with nothing built gives the number of builds in the chapter, and each pass makes
    // one of them.
    for (int left = ChapterProgress(chapter, {}).total; left > 0; --left) BuildFirstOffered();
    TapWhenReady("btnClaim");
    AwaitGone("progressHolder");
    for (const GameObject* piece : Await("objects").Children()) EXPECT_TRUE(piece->ActiveSelf()) << piece->name;

    // The coins are compared after a restart, so a gift that was not stored, or that is paid again
    // at the start, shows up here.
    RestartInMenu();
    EXPECT_EQ(DataManager::Coin(), gold + chapter.giftChapter.front().amount);
    TapWhenReady("buildButton");
    TapWhenReady("btnUnlock");
    AwaitGone("UIBuildingNewChapter");
  }
  EXPECT_TRUE(IsVisible("comingSoonHolder"));
  // The last chapter has none after it to unlock, so it stays the current one and does not join
  // the finished ones.
  EXPECT_EQ(Saved().chapterComplete, (std::vector{0, 1, 2, 3}));
}

// The Chapter and Classic buttons carry pictures above their tops, and nothing that a chapter builds may hide behind
// them.
TEST_F(Building, EveryBuiltChapterStandsClearOfTheModeButtonsAtEachPhoneShape) {
  LaunchInMenu();
  // A copy, since each launch reads the tables again.
  const std::vector<DB_ChapterQuest> chapters = BuildingManager::Chapters();
  std::vector<int> behind;
  for (const DB_ChapterQuest& chapter : chapters) {
    // The chapter is filled in from the table with every quest built, which takes one restart for
    // each shape instead of a tap for each build.
    DataChapter built{.id = chapter.id, .isComplete = true};
    for (const DB_GroupBuildingQuest& group : chapter.groupBuildingQuests) {
      for (const DB_BuildingQuest& quest : group.quests) built.listObjectComplete.push_back(quest.id);
    }
    // The shapes are 9:16, 9:20 and 3:4.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{810, 1080}}) {
      options.size = size;
      RestartFrom({.chapterComplete = behind, .currentChapter = built});
      for (const GameObject* piece : Await("objects").Children()) {
        for (const char* cover : {"buildButton", "buildButton/picture", "classicModeButton", "classicModeButton/left",
                                  "classicModeButton/middle", "classicModeButton/right"}) {
          EXPECT_FALSE(piece->WorldRect().Overlaps(Await(cover).WorldRect()))
              << chapter.title << " at " << size.x << "x" << size.y << ": " << piece->name << " behind " << cover;
        }
      }
    }
    // Chapters are visited in table order, so each is loaded with the ones before it as finished.
    behind.push_back(chapter.id);
  }
}

TEST_F(Building, QuittingBeforeTheGiftLosesNothingAndOneShowingUnlocksOnce) {
  LaunchInMenu();
  // All seven objects are built but the chapter is not marked complete, so opening the building
  // has to complete it and pay the 200.
  RestartFrom({.currentChapter = {.listObjectComplete = {0, 1, 2, 3, 4, 5, 6}}});
  const int gold = DataManager::Coin();
  Tap("buildButton");
  EXPECT_EQ(DataManager::Coin(), gold + 200);
  EXPECT_TRUE(IsVisible("newChapterHolder"));

  TapWhenReady("btnUnlock");
  // The second tap comes while the popup is closing. If it counted, another chapter would be
  // finished and the list below would hold more than 0.
  Tap("btnUnlock");
  AwaitGone("UIBuildingNewChapter");
  EXPECT_EQ(Saved().chapterComplete, std::vector{0});
  EXPECT_EQ(TextOf("buildButton"), "Chapter 2 0/7");
  EXPECT_TRUE(IsVisible("SeasidePier"));
  EXPECT_EQ(DataManager::Coin(), gold + 200);
}

// The last build holds the chapter's gift, so a game left before the gift's show is paid it at the next start, once.
TEST_F(Building, AGameLeftBetweenTheLastBuildAndItsGiftIsPaidAtItsNextStart) {
  for (const bool isKill : {false, true}) {
    // One stop comes straight after the tap and the other a few seconds into the show, and in both
    // the claim button must not have appeared yet.
    for (const float seconds : {0.0f, 3.0f}) {
      SCOPED_TRACE(Format("{} {} s after the build", isKill ? "killed" : "quit", seconds));
      LaunchWithHammers(5);
      RestartFrom({.currentChapter = {.listObjectComplete = {0, 1, 2, 3, 4, 5}}});
      const int gold = DataManager::Coin();
      Tap("buildButton");
      TapWhenReady("btnBuilding");
      Wait(seconds);
      ASSERT_FALSE(IsVisible("btnClaim"));
      if (isKill) {
        KillAndRestartInMenu();
      } else {
        RestartInMenu();
      }
      // The gift is in the wallet before the building is opened. The later check, after the
      // unlock, shows that it is not paid a second time.
      EXPECT_EQ(DataManager::Coin(), gold + 200);
      Tap("buildButton");
      EXPECT_TRUE(IsVisible("newChapterHolder"));
      TapWhenReady("btnUnlock");
      AwaitGone("UIBuildingNewChapter");
      EXPECT_EQ(DataManager::Coin(), gold + 200);
    }
  }
}

// A chapter left built with its gift not held, as by a kill before its last build's preferences were stored, is paid
// as it is completed: wherever the game stops round that, a completed chapter has paid, and the building's next opening
// completes it with its gift in the wallet once.
TEST_F(Building, AChapterCompletedWithItsGiftKeepsTheGiftWhereverTheGameStops) {
  LaunchInMenu();
  int gold = 0;
  // The first function prepares the game and returns the action that the stop falls round, and the
  // second checks what the next start finds. Both run once for each way of stopping, so gold is
  // read afresh each time and lives outside them.
  const int killsWhileWriting = StopRoundEachWay(
      [&] {
        RestartFrom({.currentChapter = {.listObjectComplete = {0, 1, 2, 3, 4, 5, 6}}});
        gold = DataManager::Coin();
        return [] { BuildingManager::Require().GrantChapterGift(); };
      },
      [&] {
        // A stop before the completion leaves the chapter open and unpaid, which is allowed. Only
        // a completed chapter without its gift is wrong at this point, and the tap below then
        // brings both cases to the same end.
        if (Saved().currentChapter.isComplete) {
          ASSERT_EQ(DataManager::Coin(), gold + 200) << "a completed chapter has paid";
        }
        Tap("buildButton");
        EXPECT_TRUE(IsVisible("newChapterHolder"));
        EXPECT_TRUE(Saved().currentChapter.isComplete);
        EXPECT_EQ(DataManager::Coin(), gold + 200);
      });
  EXPECT_GE(killsWhileWriting, 2) << "before and after the progress file";
}

// A build spends its hammers in the preferences and records the object in the progress file. Wherever the game stops
// round it, the object is built with its hammers spent or not built with them kept; a chapter's last build holds the
// gift as well, which the chapter's completion then pays once.
TEST_F(Building, ABuildAndItsHammersAreStoredTogetherWhereverTheGameStops) {
  struct Case {
    const char* name;
    std::vector<int> built;
    int gift;
  };
  for (const Case& c :
       {Case{"a build within a group", {0, 1, 2}, 0}, Case{"the chapter's last build", {0, 1, 2, 3, 4, 5}, 200}}) {
    SCOPED_TRACE(c.name);
    // These live outside the two functions because the returned action and the check use them
    // after the preparation has ended.
    int hammers = 0;
    int gold = 0;
    DB_BuildingQuest quest;
    const int killsWhileWriting = StopRoundEachWay(
        [&] {
          // As a new player: a kill that would come after the build's last write leaves the game running with the
          // build taken and the chapter's gift marked.
          ForgetAll();
          LaunchInMenu();
          RestartFrom({.currentChapter = {.listObjectComplete = c.built}});
          DataManager::AddHammer(5, "test");
          hammers = DataManager::BuildingHammer();
          gold = DataManager::Coin();
          quest = BuildingManager::Require().Progress().openQuests.front();
          return [&] { EXPECT_TRUE(BuildingManager::Require().TryBuild(quest)); };
        },
        [&] {
          const bool isBuilt = Saved().currentChapter.IsBuilt(quest.id);
          // For a quest that needs 2, a stock of 5 must end as 3 if the object is built and as 5
          // if it is not. Any other pairing means that one store was written without the other.
          ASSERT_EQ(DataManager::BuildingHammer(), hammers - (isBuilt ? quest.require : 0))
              << (isBuilt ? "built" : "not built");
          EXPECT_EQ(DataManager::Coin(), gold + (isBuilt ? c.gift : 0));
          // Only the chapter's last build, once it is recorded, leads on to the new chapter, so
          // the other cases end here.
          if (!isBuilt || c.gift == 0) return;
          Tap("buildButton");
          EXPECT_TRUE(IsVisible("newChapterHolder"));
          EXPECT_EQ(DataManager::Coin(), gold + c.gift);
        });
    // A fatal assertion inside a function leaves just that function, so the test has to stop
    // itself before the next case.
    if (HasFatalFailure()) return;
    EXPECT_GE(killsWhileWriting, 2) << "before and after the progress file";
  }
}

// A 3:4 screen is too short for the show at full size.
TEST_F(Building, TheChapterGiftsHeadingStaysClearOfTheWalletOnAShortScreen) {
  options.size = Vec2{720, 960};
  LaunchWithHammers(5);
  RestartFrom({.currentChapter = {.listObjectComplete = {0, 1, 2, 3, 4, 5}}});
  TapWhenReady("buildButton");
  BuildFirstOffered();
  Await("btnClaim");
  // Heights grow upwards, so the smallest y is the wallet's lower edge and the heading's top must
  // not pass it.
  const float walletFoot = Await("UIMainMenuScreen/topBar/resourceUI").WorldRect().min.y;
  EXPECT_LE(Await("giftPanel/heading").WorldRect().max.y, walletFoot);
}

TEST_F(Building, TheTutorialLeadsThroughTheFirstBuildAndBackToPlaying) {
  LaunchBehindSplash();
  UITutorial::SetTutorialStep(tutorial_step::kFirstGameOver);
  DataManager::AddHammer(1, "test");
  // The button is looked up under the guide, so the tap works only if the tutorial has put it
  // there.
  TapWhenReady("guideButtonClick/buildButton");
  TapWhenReady("guideButtonClick/btnBuilding");
  Await("objects/plum_tree");
  TapWhenReady("UIBuildingQuestPopup/closeButton");
  EXPECT_EQ(UITutorial::TutorialStep(), tutorial_step::kFinished);

  // With no hearts left, the play button has to offer more of them instead of starting a level.
  DataManager::DecreaseHeart(DataManager::Heart());
  TapWhenReady("UIBuildingKeepPlaying/btnPlay");
  Await("UIBuyMoreHeart");
}

TEST_F(Building, OnlyAFinishedChapterCanBeVisitedFromTheStoryTab) {
  LaunchInMenu();
  RestartFrom({.chapterComplete = {0}, .currentChapter = {.id = 1, .listObjectComplete = {0, 1}}});
  Tap("storyTab");
  // Chapter 1 is the one in progress, so a tap on its banner must open nothing.
  TapWhenReady("banner1");
  EXPECT_FALSE(IsVisible("buildingHolder"));
  EXPECT_EQ(TextOf("banner1/fillBar"), "2/7");
  EXPECT_EQ(TextOf("banner2/fillBar"), "Locked");
  EXPECT_EQ(TextOf("buildProgressText"), "Built 2/7");

  Tap("banner0");
  Await("buildingHolder/picnic");
  EXPECT_FALSE(IsVisible("menuTaskBar"));
  EXPECT_FALSE(CanTap("banner0"));
  TapWhenReady("uiCancelButton");
  TapWhenReady("homeTab");
  TapWhenReady("storyTab");
  // Coming back to the tab must not add a second set of banners to the first.
  EXPECT_EQ(FindComponent<UIStory>()->bannerParent->ChildCount(), 5);
}

TEST_F(Building, ASaveThatDoesNotFitTheTableStillGivesAPlayableChapter) {
  LaunchInMenu();
  // With 0 and 7 listed as finished and 9 as current, the game has to settle on the third chapter,
  // and the object saved for chapter 9 must not count there.
  RestartFrom({.chapterComplete = {0, 7}, .currentChapter = {.id = 9, .listObjectComplete = {0}}});
  EXPECT_EQ(TextOf("buildButton"), "Chapter 3 0/7");
  // Of the three objects only 1 belongs to the chapter, so -3 and 99 are left out of the count.
  RestartFrom({.currentChapter = {.listObjectComplete = {-3, 1, 99}}});
  EXPECT_EQ(TextOf("buildButton"), "Chapter 1 1/7");
  Files().Write(BuildingManager::FILE_DATA_BUILDING, "damaged");
  RestartInMenu();
  EXPECT_EQ(TextOf("buildButton"), "Chapter 1 0/7");
}

TEST_F(Building, TheChapterSaverReadsTheFileAndNotThePreference) {
  LaunchBehindSplash();
  Prefs().SetString("ChapterData", "{}");
  EXPECT_TRUE(SaveLoadSystem::HasChapterData());
  // The preference alone gives the loader nothing. It returns a chapter only after SaveChapterData
  // has stored one.
  EXPECT_FALSE(SaveLoadSystem::LoadChapterData());
  SaveLoadSystem::SaveChapterData({2, EChapterType::EVENT, true, {4, 1}});
  EXPECT_EQ(ToJson(SaveLoadSystem::LoadChapterData()),
            R"({"id":2,"chapterType":1,"isComplete":true,"listObjectComplete":[4,1]})");
}

TEST_F(Building, TheStarSwellsAndThenFliesAtItsVelocity) {
  LaunchInMenu();
  GameObject& layer = *UIManager::Require().flightHolder;
  auto& star = Instantiate<VisualFlyStarBuiding>(BuildFlyingStar, &layer);
  GameObject& target = layer.AddChild("target");
  target.SetAnchoredPosition({0, 500});
  star.endPosition = star.targetFly = target;
  // The control point lies halfway on the straight line to the target and the curve is flat, so
  // the star flies straight at an even speed and its place can be worked out.
  star.controlPoint->SetAnchoredPosition({0, 250});
  star.curve = {{0, 1}, {1, 1}};

  int arrivals = 0;
  star.VisualFly(target, [&] { ++arrivals; });
  // The star swells for 0.4 s and then flies for 0.5 s, so 0.25 s of flight puts it halfway, near
  // 250. The next 0.35 s brings the total to 1 s, just past the arrival at 0.9 s.
  Wait(0.4f + 0.25f);
  EXPECT_NEAR(star.StarObject->AnchoredPosition().y, 250, 40);
  EXPECT_EQ(arrivals, 0);
  Wait(0.35f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(star.StarObject->ActiveSelf());
  EXPECT_GT(target.LocalScale().x, 1);
}

TEST(GiftFan, IsCentredUprightAndNeverWiderThan150Degrees) {
  EXPECT_EQ(VisualClaimGiftChapter::FanAngles(1, 40), std::vector{90.0f});
  EXPECT_EQ(VisualClaimGiftChapter::FanAngles(4, 40), (std::vector<float>{150, 110, 70, 30}));
  // Four gifts at 60 degrees would span 180, so the step shrinks to 150 / 3 = 50 and the fan runs
  // from 165 to 15. At 40 degrees the span is 120, which fits and stays as it is.
  EXPECT_EQ(VisualClaimGiftChapter::FanAngles(4, 60), (std::vector<float>{165, 115, 65, 15}));
}

}  // namespace
}  // namespace plumfall
