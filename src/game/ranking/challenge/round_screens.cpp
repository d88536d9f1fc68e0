/*
 * Drives what the player sees of a challenge round. The screen passes the countdown on to
 * CountDownPlay, counts the score up with a tween, and turns its alarm on and off from the time
 * that it is given. Its pause popup holds the same mode as the screen, so that leaving early ends
 * the round through OnLose. The end screen shows the score and goes back to the challenge through
 * RankingChallengeManager::BackToMenu.
 */
#include "game/ranking/challenge/round_screens.h"

#include "game/flow/game_manager.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "engine/theme/theme.h"
#include "engine/tween/tweens.h"
#include "game/ranking/challenge/raking_challenge_mode.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kCountdownFadeSeconds = 0.25f;
constexpr float kCountUpSeconds = 0.25f;
constexpr float kFlashSeconds = 0.5f;
constexpr Color kFlashOff{1, 1, 1, 0};
constexpr Color kFlashOn{1, 0, 0, 0.5f};
constexpr float kScoreBesideTimerX = 125;
constexpr float kHomeButtonDelay = 1;
constexpr float kHomeButtonSeconds = 0.5f;

}  // namespace

void CountDownPlay::CountDown(int secon, Action action) {
  const auto seconds = static_cast<float>(secon);
  // Rounds up, so each number stands for its whole second: from 3 seconds, 2.1 left still reads 3
  // and 2.0 left reads 2.
  const auto show = [this, seconds](float left) {
    // The fade shows the last number rather than a zero.
    txt_Count->text = std::to_string(std::max(static_cast<int>(std::ceil(left)), 1));
    // Falls from 1 to 0: with 1.5 of 3 seconds left the ring is half full. The division needs a
    // secon above 0.
    img_Fill->fillAmount = left / seconds;
  };
  Object().SetActive(true);
  canvasGroup->alpha = 1;
  show(seconds);
  MakeSequence(this)
      .Append(TweenNumber(this, seconds, 0, seconds, show).SetEase(Ease::Linear))
      .Append(TweenFade(*canvasGroup, 0, kCountdownFadeSeconds))
      .OnComplete(this, [this, action = std::move(action)] {
        // The action comes first, while the object is still active, since disabling it leads to
        // OnDisable, which kills this component's tweens.
        action();
        Object().SetActive(false);
      });
}

void CountDownPlay::OnDisable() { KillTweens(this); }

void UIRankingLevelModeScreen::SetRankingMode(RakingChallengeMode& mode) { rankingMode_ = mode; }

void UIRankingLevelModeScreen::Pause() {
  // A decided round has nothing left to pause or leave but through its end screen.
  if (GameManager::IsPlayDecided()) return;
  // UISettingPopupRankingChallenge::Close is the counterpart that resumes play.
  PausePlay();
  const auto popup = ShowPopup<UISettingPopupRankingChallenge>();
  popup->SetUpData(rankingMode_);
  popup->SetUpLocation(true);
}

void UIRankingLevelModeScreen::UpdateScore(int score) {
  const auto show = [this](int value) { txt_ScoreMode->text = RankingNumber(value); };
  // A count still running is dropped and the text jumps to that count's target. If 150 arrives
  // while the text is climbing from 100 to 120, it shows 120 at once and then climbs to 150.
  countUp_.Kill();
  show(scoreOld_);
  countUp_ = TweenCount(this, std::exchange(scoreOld_, score), score, kCountUpSeconds, show);
}

void UIRankingLevelModeScreen::SetUpTimer(bool isActiveTime) const {
  timer->SetActive(isActiveTime);
  GameObject& label = txt_ScoreMode->Object();
  // Only x changes; y stays where the template put the label.
  label.SetAnchoredPosition({isActiveTime ? kScoreBesideTimerX : 0, label.AnchoredPosition().y});
}

void UIRankingLevelModeScreen::UpdateTimeRemaining(float timeRemaining, float originalTime) {
  // Without this, an update after the end of the round could switch the alarm on again.
  if (gameOver_) return;
  ShowTime(timeRemaining, originalTime);
  // Replaces what ShowTime wrote, so that a last step past the limit, such as -0.01, also reads 0.
  if (timeRemaining <= 0) remainTimeCount->text = "0";
  SetAlarm(timeRemaining < kWarningSeconds);
}

void UIRankingLevelModeScreen::OnGameOver() {
  gameOver_ = true;
  SetAlarm(false);
}

void UIRankingLevelModeScreen::SetAlarm(bool on) {
  // The time updates call this again and again with the same value, and only a change gets past
  // this line. Otherwise the tweens would restart and the sound would play on each update.
  if (std::exchange(isFlashing_, on) == on) return;
  KillTweens(remainTimeCount);
  KillTweens(flashScreenImage);
  // A yoyo tween killed midway leaves a mixed colour behind, so both colours are put back by hand
  // before the alarm ends or starts.
  remainTimeCount->color = kWhite;
  flashScreenImage->color = kFlashOff;
  if (!on) return;
  TweenColor(*remainTimeCount, kWarningColor, kFlashSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
  TweenColor(*flashScreenImage, kFlashOn, kFlashSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
  PlaySound("Countdown");
}

void UISettingPopupRankingChallenge::Initialize(UIManager& manager) {
  SettingPopupBase::Initialize(manager);
  mainMenuButton->onClick.Connect(this, &UISettingPopupRankingChallenge::BackToMainMenu);
}

void UISettingPopupRankingChallenge::Close() {
  ResumePlay();
  SettingPopupBase::Close();
}

void UISettingPopupRankingChallenge::SetUpData(Handle<RakingChallengeMode> rankingMode) { rankingMode_ = rankingMode; }

void UISettingPopupRankingChallenge::SetUpLocation(bool isIngame) const {
  mainMenuButton->Object().SetActive(isIngame);
}

void UISettingPopupRankingChallenge::BackToMainMenu() {
  // With no mode in the handle there is no round to end, and the button only hides the popup.
  if (rankingMode_) rankingMode_->OnLose("exit");
  Hide();
}

void UIEndTurnRanking::Initialize(UIManager& manager) {
  EndScreen::Initialize(manager);
  homeBtn->onClick.Connect(this, &UIEndTurnRanking::HomeButton);
  PlayJingle({});
}

void UIEndTurnRanking::Active() {
  EndScreen::Active();
  PopIn(homeBtn->Object(), kHomeButtonDelay, kHomeButtonSeconds);
  ShowBanners("end_round_challenge");
}

void UIEndTurnRanking::SetUp(int score, int turnPlay) {
  FadeIn();
  // turnPlay counts from 0, so the round stored under index 0 is shown as round 1.
  roundText->text = Localised("challenge_round_x", turnPlay + 1);
  highScoreText->text = RankingNumber(score);
}

void UIEndTurnRanking::HomeButton() {
  Deactive();
  AdsHelperWrapper::ShowFull("finish_round_tournament");
  if (AudioManager* audio = AudioManager::Instance()) audio->ResumeMusic();
  RankingChallengeManager::BackToMenu();
}

}  // namespace plumfall
