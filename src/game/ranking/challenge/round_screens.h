#pragma once
// What the player sees of a challenge round: its screen with the countdown, its pause popup and its end screen.

#include "engine/tween/tween.h"
#include "game/play/screens/end_screen.h"
#include "game/play/screens/timed_play_screen.h"
#include "game/play/screens/ui_setting_popup.h"

namespace plumfall {

class RakingChallengeMode;

class CountDownPlay : public Component {
 public:
  // Counts the seconds down, fades out, and calls back.
  void CountDown(int secon, Action action);

  Handle<Image> img_Fill;
  Handle<Text> txt_Count;
  Handle<CanvasGroup> canvasGroup;

 private:
  void OnDisable() override;
};

class UIRankingLevelModeScreen : public TimedPlayScreen {
 public:
  void Pause() override;

  void SetRankingMode(RakingChallengeMode& mode);
  void CountDown(int secon, Action action) const { countDownPlay->CountDown(secon, std::move(action)); }
  // Counts up from the score given last.
  void UpdateScore(int score);
  // Without the timer the score has the plate to itself.
  void SetUpTimer(bool isActiveTime) const;
  // The last ten seconds sound the alarm once, and flash until the time rises again.
  void UpdateTimeRemaining(float timeRemaining, float originalTime);
  // Stops the alarm and the timer's display for good.
  void OnGameOver();

  Handle<Text> txt_ScoreMode;
  Handle<CountDownPlay> countDownPlay;
  Handle<Image> flashScreenImage;

 private:
  void SetAlarm(bool on);

  Handle<RakingChallengeMode> rankingMode_;
  Tween countUp_;
  int scoreOld_ = 0;
  bool isFlashing_ = false;
  bool gameOver_ = false;
};

class UISettingPopupRankingChallenge : public SettingPopupBase {
 public:
  void Initialize(UIManager& manager) override;
  // Play resumes at once, behind the shrinking panel.
  void Close() override;

  void SetUpData(Handle<RakingChallengeMode> rankingMode);
  void SetUpLocation(bool isIngame) const;
  // Ends the round with the score that it has.
  void BackToMainMenu();

  Handle<Button> mainMenuButton;

 private:
  Handle<RakingChallengeMode> rankingMode_;
};

class UIEndTurnRanking : public EndScreen {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override;

  // Shows the round's score, which the round stored as it ended.
  void SetUp(int score, int turnPlay);
  void HomeButton();

  Handle<Button> homeBtn;
  Handle<Text> roundText;
  Handle<Text> highScoreText;
};

}  // namespace plumfall
