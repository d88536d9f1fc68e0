#include <filesystem>
#include <string>

#include "app/drive/interface_probe.h"
#include "challenge_test.h"
#include "core/events/observer.h"
#include "engine/audio/audio_output.h"
#include "engine/ui/image.h"
#include "game/data/remote_settings.h"
#include "game/data/wallet.h"
#include "game/ranking/challenge/round_screens.h"

namespace plumfall {
namespace {

using ChallengeRound = ChallengeTest;

TEST_F(ChallengeRound, FourRoundsArePlayedInTurnAndLeadBackToTheMenu) {
  StartChallenge();
  for (int round = 0; round < Challenge::CountRound; ++round) {
    JoinRound();
    EXPECT_EQ(Challenge::RoundPlayCurrent(), round + 1);
    // The first round is left with an empty board.
    if (round > 0) PlacePair(static_cast<DevozType>(round - 1));
    Wait(0.5f);
    EndRoundByPause();
    EXPECT_EQ(Challenge::GetScoreRound(round), 10 * round) << "stored before the end screen is left";
    ReturnFromRound();
  }
  EXPECT_EQ(TextOf("txt_ScoreCurrent"), "60");
  EXPECT_FALSE(IsVisible("btn_Join"));
  TapWhenReady("btn_Close");
  AwaitQuietMenu();
}

TEST_F(ChallengeRound, TheClockRunsFromTheFirstPressButNotInAPauseOrABooster) {
  StartChallenge(R"({"timePlayOneTurn":12})");
  TapWhenReady("btn_Join");
  Await("countDownPlay");
  Wait(1.5f);
  TapWorld({0, 1});
  AwaitBoard();
  Wait(2);
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(TextOf("remainTimeCount"), "00:12");

  DropAt(0);
  Wait(1.5f);
  EXPECT_EQ(TextOf("remainTimeCount"), "00:10");
  Tap("pauseButton");
  Wait(3);
  TapWhenReady("UISettingPopupRankingChallenge/closeButton");
  Observer::Notify(notice::kStartBooster, EBoosterType::BOMB);
  Wait(3);
  EXPECT_EQ(TextOf("remainTimeCount"), "00:10");
  Observer::Notify(notice::kCancelBooster);

  Wait(2);
  DropAt(2);
  EXPECT_EQ(Sizes().size(), 2u) << "the alarm's flash lets presses through";
  Await("UIEndTurnRanking", 11);
  EXPECT_TRUE(WasLogged("rank_mode_time_out"));
  EXPECT_EQ(SilentAudioOutput::Get().TimesPlayed("Countdown"), 1);
}

TEST_F(ChallengeRound, AnUntimedRoundEndsAtTheLineAndThenScoresNoMore) {
  StartChallenge(R"({"timePlayOneTurn":-1})");
  RemoteSettings::SetCF_BoosterPosition(-3);
  JoinRound();
  EXPECT_FALSE(IsVisible("timer"));
  // A chain of two merges, and its bonus.
  PlacePair(DevozType::Size1);
  Place(DevozType::Size2, {0, Mode().GetBoundsMap().min.y + 1.2f});
  ASSERT_TRUE(RunUntil([&] { return TextOf("txt_ScoreMode") == "80"; }, 10));

  CrossLoseLine();
  ASSERT_TRUE(RunUntil([] { return !Mode().IsPlaying(); }, 3));
  PlacePair(DevozType::Size5, 1.5f);
  Await("UIEndTurnRanking");
  EXPECT_EQ(Challenge::GetScoreRound(0), 80);
  EXPECT_TRUE(WasLogged("ranking_mode_over_line"));
  EXPECT_EQ(DataManager::HighScoreClassicMode(), 0);
}

// A round's score is stored as it ends, so leaving the game while its fruits pop keeps it, and so does leaving it
// once a combo's bonus has landed after the end.
TEST_F(ChallengeRound, ARoundLeftWhileItsFruitsPopKeepsItsScore) {
  for (const bool isBonusLate : {false, true}) {
    for (const bool isKill : {false, true}) {
      SCOPED_TRACE(std::string(isBonusLate ? "bonus after the end, " : "") + (isKill ? "killed" : "quit"));
      Quit();
      for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
      StartChallenge(R"({"timePlayOneTurn":-1})");
      JoinRound();
      if (isBonusLate) {
        // Fruits held apart, whose pops keep the round's end going for a second.
        for (int column = -3; column <= 3; ++column) {
          for (const float y : {0.5f, 1.5f, 2.5f})
            Place(DevozType::Size1, {static_cast<float>(column), y})->rb2d->SetGravityScale(0);
        }
        // A chain of two merges, whose bonus is on its way as the round ends.
        PlacePair(DevozType::Size1);
        Place(DevozType::Size2, {0, Mode().GetBoundsMap().min.y + 1.2f});
        ASSERT_TRUE(RunUntil([this] { return IsVisible("Butterfly"); }, 10));
      } else {
        for (const float x : {-2.5f, 0.0f, 2.5f}) PlacePair(DevozType::Size3, x);
        Wait(3);
      }
      ASSERT_GT(Mode().Score(), 0);
      CrossLoseLine();
      ASSERT_TRUE(RunUntil([] { return !Mode().IsPlaying(); }, 3));
      const int scoreAtEnd = Mode().Score();
      if (isBonusLate) {
        ASSERT_TRUE(RunUntil([&] { return Mode().Score() > scoreAtEnd; }, 5));
      } else {
        RunFrame();
        ASSERT_FALSE(IsVisible("UIEndTurnRanking"));
      }
      const int score = Mode().Score();
      if (isKill) {
        KillAndRestartInMenu();
      } else {
        RestartInMenu();
      }
      EXPECT_EQ(Challenge::RoundPlayCurrent(), 1);
      EXPECT_EQ(Challenge::GetScoreRound(0), score);
    }
  }
}

// Time up, the line and the pause popup's way out each decide the round in their own frame; from then on a tap on its
// buttons, its boosters or its board, in the pops or under the end screen, neither charges nor scores nor pauses.
TEST_F(ChallengeRound, ARoundIsDecidedInTheFrameThatEndsItAndNoInputActsAfter) {
  enum class End { TimeUp, Line, Leave };
  struct Input {
    const char* name;
    // On the round screen: the object's middle; on the board: a point in the world.
    const char* object;
    Vec2 worldPoint;
  };
  const Input inputs[] = {{"pause", "pauseButton", {}},
                          {"shake", "SHAKE", {}},
                          {"clear", "CLEAR", {}},
                          {"bomb", "BOMB", {}},
                          {"board", nullptr, {0, 1}}};
  // Frames after the deciding one; -1 is under the end screen.
  const int moments[] = {0, 3, -1};
  for (const End end : {End::TimeUp, End::Line, End::Leave}) {
    for (const Input& input : inputs) {
      for (const int moment : moments) {
        SCOPED_TRACE(Format("end {}, {} tapped {} frames after", static_cast<int>(end), input.name, moment));
        ForgetAll();
        StartChallenge(end == End::TimeUp ? R"({"timePlayOneTurn":3})" : R"({"timePlayOneTurn":-1})");
        JoinRound();
        const Vec2 at =
            input.object ? CanvasToTopLeft(VisibleCenter(Await(input.object))) : PositionOfWorld(input.worldPoint);
        const Handle<UIRankingLevelModeScreen> screen =
            Await("UIRankingLevelModeScreen").Get<UIRankingLevelModeScreen>();
        const int boosters = Wallet::Booster(EBoosterType::SHAKE) + Wallet::Booster(EBoosterType::CLEAR) +
                             Wallet::Booster(EBoosterType::BOMB);
        PlacePair(DevozType::Size2);
        DropAt(2);
        if (end == End::Line) CrossLoseLine();
        if (end == End::Leave) {
          TapWhenReady("pauseButton");
          TapWhenReady("mainMenuButton");
        }
        ASSERT_TRUE(RunUntil([] { return !Mode().IsRunLive(); }, 6));
        EXPECT_TRUE(GameManager::IsPlayDecided()) << "in the frame that ends the round";
        EXPECT_EQ(GameManager::CurrentOutcome(), LevelOutcome::Lost);
        const int score = Mode().Score();
        if (moment < 0) {
          Await("UIEndTurnRanking");
        } else {
          for (int frame = 0; frame < moment; ++frame) RunFrame();
        }
        TapAt(at);
        // No tap gets past the blocking panel that covers the round from the deciding frame: the handler is called.
        if (input.name == std::string_view("pause") && screen) screen->Pause();
        Await("homeBtn");
        Wait(1);
        EXPECT_FALSE(IsVisible("UISettingPopupRankingChallenge"));
        EXPECT_FALSE(IsVisible("UIBuyMoreBooster"));
        EXPECT_EQ(Wallet::Booster(EBoosterType::SHAKE) + Wallet::Booster(EBoosterType::CLEAR) +
                      Wallet::Booster(EBoosterType::BOMB),
                  boosters);
        EXPECT_EQ(Challenge::GetScoreRound(0), score);
        EXPECT_EQ(TextOf("highScoreText"), Challenge::Convert(score));
        ReturnFromRound();
        EXPECT_EQ(Challenge::RoundPlayCurrent(), 1);
      }
    }
  }
}

// As in a won level, a clear that has begun to pop fruits is charged in the frame that ends the round.
TEST_F(ChallengeRound, AClearAtWorkWhenTheLineEndsTheRoundIsChargedThen) {
  StartChallenge(R"({"timePlayOneTurn":-1})");
  JoinRound();
  PlaceSmallFruits();
  const int clears = Wallet::Booster(EBoosterType::CLEAR);
  StartClear();
  Wait(0.2f);
  CrossLoseLine();
  ASSERT_TRUE(RunUntil([] { return GameManager::IsPlayDecided(); }, 3));
  EXPECT_EQ(Wallet::Booster(EBoosterType::CLEAR), clears - 1);
  KillAndRestartInMenu();
  EXPECT_EQ(Wallet::Booster(EBoosterType::CLEAR), clears - 1);
}

TEST_F(ChallengeRound, TheAlarmStopsWhenTimeIsAddedAndSoundsAgain) {
  StartChallenge();
  JoinRound();
  auto& screen = Await("UIRankingLevelModeScreen").Require<UIRankingLevelModeScreen>();
  screen.UpdateTimeRemaining(75.4f, 90);
  EXPECT_EQ(TextOf("remainTimeCount"), "01:15");
  for (const auto& [left, flashes] : {std::pair{9.9f, true}, {12.0f, false}, {-1.0f, true}}) {
    screen.UpdateTimeRemaining(left, 90);
    Wait(0.3f);
    EXPECT_EQ(screen.flashScreenImage->color.a > 0, flashes) << left;
  }
  EXPECT_EQ(TextOf("remainTimeCount"), "0");
  EXPECT_EQ(SilentAudioOutput::Get().TimesPlayed("Countdown"), 2);
}

}  // namespace
}  // namespace plumfall
