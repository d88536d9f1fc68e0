/*
 * Shows a timed play's limits and progress: time left, moves left, and a score bar that fills
 * toward a target. SetScoreTarget starts a new count, and UpdateScoreCount then animates from the
 * number on the label to the new score. The class holds no clock; callers pass the times and the
 * move counts in.
 */
#include "game/play/screens/timed_play_screen.h"

#include "base/format.h"
#include "engine/theme/theme.h"
#include "engine/tween/tweens.h"
#include "game/play/boosters/ui_booster_panel.h"

namespace plumfall {
namespace {

constexpr float kTopParkedY = 420;
constexpr Color kBonusColor{0, 1, 0, 1};

}  // namespace

void TimedPlayScreen::SetScoreTarget(std::optional<int> scoreTarget) {
  scoreTarget_ = scoreTarget;
  scoreCountGroup->SetActive(scoreTarget.has_value());
  scoreCountImg->fillAmount = 0;
  reachedScore_ = 0;
  ShowScore(0);
}

void TimedPlayScreen::SetActiveTimer(bool status) {
  timer->SetActive(status);
  // Both bars are moved whatever `status` is, so the call also resets the layout of a play without
  // a timer.
  topUi->SetAnchoredPosition({0, kTopParkedY});
  boosterPanel().Object().SetAnchoredPosition(boosterPanel().startPosition);
}

void TimedPlayScreen::ShowTime(float timeRemaining, float originalTime) const {
  const float seconds = std::max(timeRemaining, 0.0f);
  // The fraction is cut off: 75.9 seconds read 01:15, and the last part of a second reads 00:00
  // while the bar is not yet empty. Minutes are not split into hours, so 3725 seconds read 62:05.
  const auto whole = static_cast<int64_t>(seconds);
  remainTimeCount->text = Format("{:02}:{:02}", whole / 60, whole % 60);
  timerImg->fillAmount = originalTime > 0 ? Clamp01(seconds / originalTime) : 0;
}

void TimedPlayScreen::UpdateMoveCount(int moveCount) const {
  remainFruitsCount->text = std::to_string(moveCount);
  if (moveCount > 0) return;
  // Switches off the pill around the count and makes the next fruit invisible, as none will
  // follow. A later positive count changes only the text.
  remainFruitsCount->Object().Parent()->SetActive(false);
  nextDevozIconImage->color.a = 0;
}

void TimedPlayScreen::UpdateScoreCount(int score) {
  constexpr float kFillSeconds = 0.5f;
  constexpr float kCountSeconds = 0.65f;
  const int target = scoreTarget_.value_or(0);
  // With a target of 500 and 450 reached, a score of 600 counts to 500, and later scores end here.
  // Without a target both sides are 0, so the division below never meets a zero target.
  if (std::min(score, target) <= reachedScore_) return;
  reachedScore_ = std::min(score, target);
  // The fill and the count both hang on this image, so one call stops both. The new count goes on
  // from `shownScore_`, the number last written, and the label doesn't jump.
  KillTweens(scoreCountImg);
  TweenFill(*scoreCountImg, static_cast<float>(reachedScore_) / static_cast<float>(target), kFillSeconds)
      .SetEase(Ease::Linear);
  TweenCount(scoreCountImg.Get(), shownScore_, reachedScore_, kCountSeconds,
             Guarded([this](int value) { ShowScore(value); }))
      .SetEase(Ease::Linear);
}

void TimedPlayScreen::ShowScore(int score) {
  shownScore_ = score;
  scoreCountText->text = Format("{}/{}", score, scoreTarget_.value_or(0));
}

void TimedPlayScreen::SetBonusTimeText(float amount, Action cb) {
  constexpr float kPulseSeconds = 0.25f;
  GameObject& label = bonusTimeText->Object();
  bonusTimeText->text = Format("+{}s", amount);
  label.SetActive(true);
  label.SetAnchoredPosition({});
  const auto pulse = [this](float scale) {
    return TweenScale(remainTimeCount->Object(), scale, kPulseSeconds).SetEase(Ease::OutQuart);
  };
  MakeSequence(this)
      .Append(TweenMove(label, remainTimeCount->Object().Position(), 1).SetEase(Ease::InQuad))
      .AppendCallback([this, cb = std::move(cb)] {
        bonusTimeText->Object().SetActive(false);
        if (cb) cb();
        // Set after `cb`, so a colour that the callback gives the digits doesn't hide the green.
        // The digits then grow to 1.15, and turn white while they shrink back.
        remainTimeCount->color = kBonusColor;
      })
      .Append(pulse(1.15f))
      .Append(pulse(1))
      .Join(TweenColor(*remainTimeCount, kWhite, kPulseSeconds));
}

}  // namespace plumfall
