#include "base/archive.h"
#include "base/format.h"
#include "core/audio/audio_manager.h"
#include "game/data/remote_settings.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/classic/classic_data_save.h"
#include "game/play/screens/ui_setting_popup.h"
#include "support/merge_test.h"

namespace plumfall {
namespace {

using enum DevozType;
using enum EBoosterType;
using Sized = std::vector<int>;

class Classic : public MergeTest {
 protected:
  void ResumeClassic() {
    TapWhenReady("classicModeButton");
    AwaitBoard();
  }

  void LoseAndDecline() {
    CrossLoseLine();
    TapWhenReady("UIContinue/closeButton");
    Await("UILoseScreen");
  }

  // Two plums that a blueberry keeps apart until the box is shaken: their merge pays 3 hammers and scores 110.
  static void PlacePlumsApart() {
    Place(Size11, {-1.72f, -1.6f});
    Place(Size1, {0, -0.54f});
    Place(Size11, {1.72f, 0.53f});
  }
};

enum class Leaving { Quit, Kill, BackgroundAndKill };

// However often a shake is broken off after its merge has paid, by a quit, a kill, or a kill in the background, the
// game comes back to the board at the tap with the shake unspent and every figure that the merge moved as it was at the
// tap: the hammers and the best score. Only the shake that is seen to its end pays, and once.
TEST_F(Classic, OneShakePaysItsMergesOnce) {
  StartClassic();
  PlacePlumsApart();
  Wait(6);
  ASSERT_EQ(Sizes(), (Sized{1, 11, 11}));
  const int hammers = DataManager::BuildingHammer();
  const int best = DataManager::HighScoreClassicMode();
  for (const Leaving leaving : {Leaving::Quit, Leaving::Kill, Leaving::BackgroundAndKill}) {
    for (const float afterMerge : {0.1f, 1.0f}) {
      SCOPED_TRACE(Format("leaving {} {} s after the merge", static_cast<int>(leaving), afterMerge));
      Tap("SHAKE");
      ASSERT_TRUE(RunUntil([] { return Mode().Score() > 0; }, 5)) << "the shake brings the plums together";
      Wait(afterMerge);
      ASSERT_TRUE(Mode().boosters->IsShaking());
      if (leaving == Leaving::BackgroundAndKill) Send(MinimizeEvent{});
      leaving == Leaving::Quit ? RestartInMenu() : KillAndRestartInMenu();
      EXPECT_EQ(DataManager::BuildingHammer(), hammers);
      EXPECT_EQ(DataManager::HighScoreClassicMode(), best);
      EXPECT_EQ(DataManager::Booster(SHAKE), 1);
      ResumeClassic();
      EXPECT_EQ(Sizes(), (Sized{1, 11, 11}));
      EXPECT_EQ(Mode().Score(), 0);
    }
  }

  Tap("SHAKE");
  ASSERT_TRUE(RunUntil([] { return DataManager::Booster(SHAKE) == 0; }, 10));
  EXPECT_EQ(DataManager::BuildingHammer(), hammers + 3);
  KillAndRestartInMenu();
  EXPECT_EQ(DataManager::BuildingHammer(), hammers + 3);
  EXPECT_EQ(DataManager::HighScoreClassicMode(), 110);
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{1});
}

// The hammers of a merge are stored with the board that holds its fruit, so a kill before the next autosave brings back
// neither or both.
TEST_F(Classic, AMergeThatPaysHammersIsStoredWithThem) {
  StartClassic();
  PlaceOnFloor(Size10, 0);
  const std::string before = DataManager::ClassicSaveData();
  ASSERT_TRUE(RunUntil([&] { return DataManager::ClassicSaveData() != before; }));
  const int hammers = DataManager::BuildingHammer();
  Place(Size10, {0, 2});
  ASSERT_TRUE(RunUntil([&] { return DataManager::BuildingHammer() > hammers; }, 2));
  KillAndRestartInMenu();
  EXPECT_EQ(DataManager::BuildingHammer(), hammers + 3);
  EXPECT_EQ(DataManager::HighScoreClassicMode(), 100);
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{11});
  EXPECT_EQ(Mode().Score(), 100);
}

// A clear that is at work when the pile crosses the line is charged before the continue is offered, and the offer that
// comes back after a kill stands over the cleared board with the clear spent.
TEST_F(Classic, ALineCrossedWhileAClearWorksIsJudgedOnceTheClearIsCharged) {
  StartClassic();
  for (int i = 0; i < 10; ++i) PlaceOnFloor(Size1, -2.7f + 0.6f * static_cast<float>(i));
  Wait(6);
  Tap("CLEAR");
  TapWhenReady("yesButton");
  CrossLoseLine();
  ASSERT_TRUE(RunUntil([&] { return IsVisible("UIContinue"); }, 5));
  EXPECT_EQ(DataManager::Booster(CLEAR), 0);
  KillAndRestartInMenu();
  TapWhenReady("classicModeButton");
  Await("UIContinue");
  EXPECT_EQ(DataManager::Booster(CLEAR), 0);
  EXPECT_EQ(Sizes(), Sized{4});
}

// The offer's wallet rides on its panel, and leaves the board's own controls under the veil alone.
TEST_F(Classic, TheContinueOfferKeepsItsWalletOffTheBoardsControls) {
  options.size = Vec2{432, 960};
  StartClassic();
  CrossLoseLine();
  const Rect wallet = Await("UIContinue/wallet").WorldRect();
  for (const char* control : {"pauseButton", "nextDevozIconImage"}) {
    EXPECT_FALSE(wallet.Overlaps(Await(control).WorldRect())) << control;
  }
}

TEST_F(Classic, ATicketRevivesOnceAndTheSecondLossPaysThePrize) {
  StartClassic([] { DataManager::AddTicket(2, "test"); });
  const int tickets = DataManager::Ticket();
  const int coins = DataManager::Coin();
  PlaceOnFloor(Size5, 2);
  PlaceOnFloor(Size1, -2);
  CrossLoseLine();
  TapWhenReady("UIContinue/ticketButton");
  Wait(1);
  EXPECT_EQ(Sizes(), Sized{5});
  EXPECT_EQ(DataManager::Ticket(), tickets - 1);

  // The revive stays used when the run is taken up again.
  RestartInMenu();
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{5});
  CrossLoseLine();
  Await("UILoseScreen");
  EXPECT_EQ(DataManager::ClassicSaveData(), "");
  TapWhenReady("homeBtn");
  EXPECT_EQ(DataManager::Coin(), coins + 150);
  AwaitPastAds("UIMainMenuScreen");
}

TEST_F(Classic, TheLoseScreensPrizeIsPaidOnceEvenWhenTheGameIsLeftOverIt) {
  StartClassic();
  const int coins = DataManager::Coin();
  for (const bool tapsHome : {false, true}) {
    SCOPED_TRACE(tapsHome);
    LoseAndDecline();
    if (tapsHome) TapWhenReady("homeBtn");
    RestartInMenu();
    RestartInMenu();
    EXPECT_EQ(DataManager::Coin(), coins + (tapsHome ? 300 : 150));
    TapWhenReady("classicModeButton");
    TapWhenReady("UIClassicTutorial/continueButton");
    AwaitBoard();
  }
}

TEST_F(Classic, AnAdRevivesAndAnotherDoublesThePrize) {
  StartClassic();
  const int coins = DataManager::Coin();
  CrossLoseLine();
  TapWhenReady("UIContinue/continueButton");
  WatchAd();
  AwaitBoard();
  EXPECT_TRUE(Mode().IsPlaying());

  Wait(60);
  CrossLoseLine();
  TapWhenReady("rewardBtn");
  WatchAd();
  Await("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Coin(), coins + 300);
}

TEST_F(Classic, OnlyAScoreAboveTheEarlierBestIsCelebrated) {
  StartClassic([] { DataManager::SetHighScoreClassicMode(40); });
  for (const bool isRecord : {true, false}) {
    PlacePair(Size5);
    Wait(1);
    LoseAndDecline();
    Wait(1.5f);
    EXPECT_EQ(TextOf("UILoseScreen/scoreText"), "50");
    EXPECT_EQ(IsVisible("highScoreTitle"), isRecord);
    EXPECT_EQ(IsVisible("ScoreTitle"), !isRecord);
    RestartInMenu();
    TapWhenReady("classicModeButton");
    TapWhenReady("UIClassicTutorial/continueButton");
    AwaitBoard();
  }
}

// The score that a run beats is the best from before it began, also when it was left and taken up again: the best has
// risen with the run's own score meanwhile.
TEST_F(Classic, ARecordIsCelebratedWhenTheRunThatMadeItWasLeftAndTakenUpAgain) {
  for (const bool leftOnTheOffer : {true, false}) {
    SCOPED_TRACE(leftOnTheOffer);
    StartClassic([] { DataManager::SetHighScoreClassicMode(40); });
    PlacePair(Size5);
    Wait(1);
    if (leftOnTheOffer) {
      CrossLoseLine();
      Await("UIContinue");
    }
    RestartInMenu();
    TapWhenReady("classicModeButton");
    if (!leftOnTheOffer) {
      AwaitBoard();
      CrossLoseLine();
    }
    Await("UIContinue");
    TapWhenReady("UIContinue/closeButton");
    Await("UILoseScreen");
    Wait(1.5f);
    EXPECT_EQ(TextOf("UILoseScreen/scoreText"), "50");
    EXPECT_TRUE(IsVisible("highScoreTitle"));
    Quit();
  }
}

TEST_F(Classic, TheFirstGuidedLossGivesAHammer) {
  StartClassic();
  UITutorial::SetTutorialStep(tutorial_step::kFirstGameGuided);
  const int hammers = DataManager::BuildingHammer();
  LoseAndDecline();
  EXPECT_EQ(DataManager::BuildingHammer(), hammers + 1);
  EXPECT_EQ(UITutorial::TutorialStep(), tutorial_step::kFirstGameOver);
}

TEST_F(Classic, TheBoardSurvivesQuittingAndARestartEmptiesIt) {
  StartClassic();
  PlacePair(Size2, -2);
  PlaceOnFloor(Size7, 2);
  Wait(6);
  RestartInMenu();
  ResumeClassic();
  EXPECT_EQ(Sizes(), (Sized{3, 7}));
  EXPECT_NEAR(Board().LeftToRight().back()->position().x, 2, 0.05f);
  EXPECT_EQ(TextOf("scoreText"), "20");

  TapWhenReady("pauseButton");
  TapWhenReady("restartButton");
  TapWhenReady("UIConfirmPopup/yesButton");
  TapWhenReady("UIClassicTutorial/continueButton");
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(Mode().Score(), 0);
}

// The replay question takes the settings popup's place on the screen; a no brings the popup back, the run still paused.
TEST_F(Classic, TheReplayQuestionTakesTheSettingsPlaceAndANoBringsThemBack) {
  StartClassic();
  TapWhenReady("pauseButton");
  TapWhenReady("UISettingPopup/restartButton");
  Await("UIConfirmPopup/noButton");
  EXPECT_FALSE(IsVisible("UISettingPopup/closeButton"));
  TapWhenReady("UIConfirmPopup/noButton");
  AwaitGone("UIConfirmPopup");
  EXPECT_TRUE(CanTap("UISettingPopup/restartButton"));
  EXPECT_EQ(GameStatus::GameState(), EGameState::PAUSE);
}

TEST_F(Classic, ARunLeftForTheMenuOrQuitKeepsItsLatestDrops) {
  StartClassic();
  ASSERT_TRUE(RunUntil([] { return !DataManager::ClassicSaveData().empty(); }));
  PlaceOnFloor(Size7, 2);
  Wait(0.5f);
  TapWhenReady("pauseButton");
  TapWhenReady("mainMenuButton");
  Await("UIMainMenuScreen");
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{7});

  PlaceOnFloor(Size3, -2);
  Wait(0.5f);
  TapWhenReady("pauseButton");
  RestartInMenu();
  ResumeClassic();
  EXPECT_EQ(Sizes(), (Sized{3, 7}));
}

// However the game is left while the continue is offered, the run comes back to that offer as it stood at the loss,
// and once the offer is declined, to the lose screen, whose prize is paid once.
TEST_F(Classic, ALostRunComesBackToItsOfferAndThenToItsLoseScreen) {
  enum class Leaving { Quit, Kill, BackgroundAndKill };
  StartClassic();
  const int coins = DataManager::Coin();
  int runs = 0;
  for (const Leaving leaving : {Leaving::Quit, Leaving::Kill, Leaving::BackgroundAndKill}) {
    SCOPED_TRACE(static_cast<int>(leaving));
    const auto leaveAndReturn = [&] {
      if (leaving == Leaving::BackgroundAndKill) Send(MinimizeEvent{});
      if (leaving == Leaving::Quit) {
        RestartInMenu();
      } else {
        KillAndRestartInMenu();
      }
      TapWhenReady("classicModeButton");
    };
    PlaceOnFloor(Size7, 2);
    const std::string before = DataManager::ClassicSaveData();
    ASSERT_TRUE(RunUntil([&] { return DataManager::ClassicSaveData() != before; }));
    // Scored after that autosave.
    PlacePair(Size3, -2);
    Wait(1);
    CrossLoseLine();
    Await("UIContinue");
    const Sized board = Sizes();
    const int score = Mode().Score();

    leaveAndReturn();
    Await("UIContinue");
    EXPECT_EQ(Sizes(), board);
    EXPECT_EQ(Mode().Score(), score);
    EXPECT_EQ(TextOf("scoreText"), std::to_string(score));

    TapWhenReady("UIContinue/closeButton");
    RunFrame();
    leaveAndReturn();
    Await("UILoseScreen");
    EXPECT_FALSE(IsVisible("UIContinue"));
    Wait(1.5f);
    EXPECT_EQ(TextOf("UILoseScreen/scoreText"), std::to_string(score));
    TapWhenReady("homeBtn");
    AwaitPastAds("UIMainMenuScreen");
    EXPECT_EQ(DataManager::Coin(), coins + 150 * ++runs);
    TapWhenReady("classicModeButton");
    TapWhenReady("UIClassicTutorial/continueButton");
    AwaitBoard();
  }
}

TEST_F(Classic, ALossBehindTheTransitionOffersNothing) {
  StartClassic();
  TapWhenReady("pauseButton");
  TapWhenReady("mainMenuButton");
  CrossLoseLine();
  Await("UIMainMenuScreen");
  EXPECT_FALSE(IsVisible("UIContinue"));
}

TEST_F(Classic, AnAutosaveInMidMergeStoresTheFruitThatItMakes) {
  StartClassic();
  ASSERT_TRUE(RunUntil([] { return !DataManager::ClassicSaveData().empty(); }));
  const std::string before = DataManager::ClassicSaveData();
  Wait(4.9f);
  PlacePair(Size6);
  ASSERT_TRUE(RunUntil([&] { return DataManager::ClassicSaveData() != before; }, 1));
  ASSERT_TRUE(Mode().IsMerging());
  KillAndRestartInMenu();
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{7});
}

TEST_F(Classic, AContinuePaidInMidMergeIsStoredInThatFrame) {
  StartClassic([] { DataManager::AddTicket(3, "test"); });
  const int tickets = DataManager::Ticket();
  PlaceOnFloor(Size7, 2);
  CrossLoseLine();
  Await("UIContinue");
  // Until the offer has opened.
  Wait(1);
  PlacePair(Size5, -2);
  ASSERT_TRUE(RunUntil([] { return Mode().IsMerging(); }, 1));
  Tap("UIContinue/ticketButton");
  RunFrame();
  ASSERT_TRUE(Mode().IsMerging());
  ASSERT_EQ(DataManager::Ticket(), tickets - 1);

  KillAndRestartInMenu();
  ResumeClassic();
  Wait(1);
  EXPECT_FALSE(IsVisible("UIContinue"));
  EXPECT_EQ(DataManager::Ticket(), tickets - 1);
  EXPECT_EQ(Sizes(), (Sized{6, 7}));
}

// Left while the box rocks, by a quit or a kill, the game comes back to the board as it was at the tap, with what
// landed since the last autosave, and the booster unspent; killed in the frame that charges it, to the shaken board and
// the booster spent.
TEST_F(Classic, AShakeIsStoredWithItsChargeOrNotAtAll) {
  const auto board = [] {
    std::vector<Vec2> positions;
    for (const Handle<Devoz>& fruit : Board().LeftToRight()) positions.push_back(fruit->position());
    return positions;
  };
  const auto expectStored = [](const std::vector<Vec2>& expected) {
    std::optional<ClassicDataSave> stored = FromJson<ClassicDataSave>(DataManager::ClassicSaveData());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->listDevozData.size(), expected.size());
    std::ranges::sort(stored->listDevozData, {}, [](const DevozData& fruit) { return fruit.position.x; });
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(stored->listDevozData[i].position.x, expected[i].x, 0.01f) << i;
      EXPECT_NEAR(stored->listDevozData[i].position.y, expected[i].y, 0.01f) << i;
    }
  };
  StartClassic();
  PlaceOnFloor(Size3, -3);
  PlaceOnFloor(Size5, -1);
  PlaceOnFloor(Size7, 1.8f);
  Wait(6);
  const int shakes = DataManager::Booster(SHAKE);
  ASSERT_EQ(shakes, 1);

  for (const auto& [kills, landed] : {std::pair{false, Size1}, std::pair{true, Size2}}) {
    SCOPED_TRACE(kills ? "killed" : "quit");
    Place(landed, {-3, 0});
    Wait(1);
    const std::vector<Vec2> atTap = board();
    Tap("SHAKE");
    Wait(2);
    ASSERT_TRUE(Mode().boosters->IsShaking());
    if (kills) {
      KillAndRestartInMenu();
    } else {
      RestartInMenu();
    }
    EXPECT_EQ(DataManager::Booster(SHAKE), shakes);
    expectStored(atTap);
    ResumeClassic();
  }

  const std::string unshaken = DataManager::ClassicSaveData();
  Tap("SHAKE");
  ASSERT_TRUE(RunUntil([&] { return DataManager::Booster(SHAKE) < shakes; }, 10));
  const std::vector<Vec2> shaken = board();
  KillAndRestartInMenu();
  EXPECT_EQ(DataManager::Booster(SHAKE), shakes - 1);
  expectStored(shaken);
  EXPECT_NE(DataManager::ClassicSaveData(), unshaken);
}

TEST_F(Classic, AFruitDestroyedMidMergeLetsTheAutosaveRunAgain) {
  StartClassic();
  const Handle<Devoz> left = PlaceOnFloor(Size6, -0.9f * DevozRadius(Size6));
  const Handle<Devoz> right = PlaceOnFloor(Size6, 0.9f * DevozRadius(Size6));
  ASSERT_TRUE(RunUntil([] { return Mode().IsMerging(); }, 1));
  left->Object().Destroy();
  right->Object().Destroy();
  Wait(1);
  EXPECT_FALSE(Mode().IsMerging());
  EXPECT_TRUE(Sizes().empty()) << "the merge is abandoned";

  PlaceOnFloor(Size3, 2);
  Wait(6);
  RestartInMenu();
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{3});
}

TEST_F(Classic, ADamagedSaveStartsWithWhatCanBeRead) {
  StartClassic([] { DataManager::SetClassicSaveData(R"({"listDevozData":[{"type":)"); });
  EXPECT_TRUE(Sizes().empty());

  RestartInMenu();
  DataManager::SetClassicSaveData(
      R"({"listDevozData":[{"type":11},{"type":-1},{"type":4,"position":{"x":900,"y":-900}}],"score":70})");
  ResumeClassic();
  EXPECT_EQ(Sizes(), Sized{5});
  EXPECT_TRUE(Mode().GetBoundsMap().Contains(Board().ListDevoz()[0]->position()));
  EXPECT_EQ(Mode().Score(), 70);
}

TEST_F(Classic, TheSwitchesAreKeptAndTheMenuButtonLeaves) {
  StartClassic([] { RemoteSettings::SetCF_BoosterPosition(-3); });
  TapWhenReady("pauseButton");
  for (const char* name : {"soundToggleButton", "musicToggleButton", "vibrateToggleButton"}) TapWhenReady(name);
  TapWhenReady("mainMenuButton");
  Await("UIMainMenuScreen");

  RestartInMenu();
  EXPECT_FALSE(AudioManager::IsSoundOn() || AudioManager::IsMusicOn() || UISettingPopup::vibrateSetting() == 1);
  TapWhenReady("settingButton");
  TapWhenReady("musicToggleButton");
  EXPECT_TRUE(AudioManager::IsMusicOn());
  EXPECT_FALSE(IsVisible("restartButton"));
}

TEST_F(Classic, ABreakComesWhenItsIntervalIsUp) {
  StartClassic([] { RemoteSettings::SetCF_AdsBreakSys(R"([{"mode":0,"levelStart":0,"steps":[200]}])"); });
  EXPECT_FALSE(RunUntil([&] { return IsVisible("UITakeBreakPopup"); }, 195));
  Await("UITakeBreakPopup", 10);
  TapWhenReady("closeAdButton");
}

}  // namespace

}  // namespace plumfall
