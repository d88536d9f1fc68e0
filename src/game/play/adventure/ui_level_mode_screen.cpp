#include "game/play/adventure/ui_level_mode_screen.h"

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/theme/theme.h"
#include "engine/tween/tweens.h"
#include "game/data/player_progress.h"
#include "game/play/adventure/ui_require_display.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/ui/effects/butterfly.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kTopParkedY = 420;
constexpr float kGoalsY = -120;
constexpr float kGoalsBesideTimerX = 115;
constexpr float kGoalPitch = 136;
constexpr float kGoalRoom = 560;
constexpr float kGoalRoomBesideTimer = 350;
constexpr float kWarningSeconds = 10;
constexpr Color kWarningColor{1, 0, 0, 1};
constexpr Color kBonusColor{0, 1, 0, 1};

}  // namespace

void UILevelModeScreen::SetUpLevel(const std::vector<MissionRequire>& goals, std::optional<int> scoreTarget) {
  curentLevel->text = Localised("level_short", PlayerProgress::Level());
  UpdateMissionDisplay(goals);
  scoreTarget_ = scoreTarget;
  scoreCountGroup->SetActive(scoreTarget.has_value());
  scoreCountImg->fillAmount = 0;
  reachedScore_ = 0;
  ShowScore(0);
  if (!goals.empty()) return;
  // As the only goal, the score takes the goals' place.
  scoreCountGroup->SetParent(requireHolder.Get(), Keep::LocalPlacement);
  ui::Place(*scoreCountGroup).At(16, -6).Size(300, 64);
}

void UILevelModeScreen::SetActiveTimer(bool status) {
  timer->SetActive(status);
  requireHolder->SetAnchoredPosition({status ? kGoalsBesideTimerX : 0, kGoalsY});
  const float wanted = kGoalPitch * static_cast<float>(std::max(goalRow->ChildCount(), 1));
  goalRow->SetLocalScale(std::min(1.0f, (status ? kGoalRoomBesideTimer : kGoalRoom) / wanted));

  requireHolder->SetLocalScale(0);
  topUi->SetAnchoredPosition({0, kTopParkedY});
  boosterPanel().Object().SetAnchoredPosition(boosterPanel().startPosition);
}

void UILevelModeScreen::ContinuePlay() {
  const auto slide = [](GameObject& bar, Vec2 to) {
    return TweenAnchoredMove(bar, to, kSlideSeconds).SetEase(Ease::OutBack);
  };
  MakeSequence(this)
      .Append(slide(boosterPanel().Object(), boosterPanel().inPosition))
      .Join(slide(*topUi, {}))
      .Append(TweenScale(*requireHolder, 1, kSlideSeconds).SetEase(Ease::InQuad));
}

void UILevelModeScreen::Freeze() const {
  pauseButton->SetInteractable(false);
  blockPanel->SetActive(true);
  warningScreen->SetActive(false);
}

void UILevelModeScreen::UpdateMissionDisplay(const std::vector<MissionRequire>& goals) {
  while (listRequireDisplay_.size() < goals.size()) listRequireDisplay_.push_back(ui::RequireDisplay(*goalRow, "goal"));
  for (size_t i = 0; i < listRequireDisplay_.size(); ++i) {
    i < goals.size() ? listRequireDisplay_[i]->SetInfo(goals[i]) : listRequireDisplay_[i]->SetActive(false);
  }
}

Vec2 UILevelModeScreen::requireHolderPos() const { return requireHolder->Position() - topUi->AnchoredPosition(); }

Vec2 UILevelModeScreen::GoalPosition(size_t goal) const {
  RebuildLayout(*goalRow);
  return requireHolderPos() + listRequireDisplay_.at(goal)->Object().LocalPosition() * goalRow->LocalScale();
}

void UILevelModeScreen::ShowMoveLimit(bool isLimited) const {
  remainFruitsCount->Object().SetActive(isLimited);
  infinityCount->SetActive(!isLimited);
}

void UILevelModeScreen::UpdateMoveCount(int moveCount) const {
  remainFruitsCount->text = std::to_string(moveCount);
  if (moveCount > 0) return;
  remainFruitsCount->Object().Parent()->SetActive(false);
  nextDevozIconImage->color.a = 0;
}

void UILevelModeScreen::UpdateScoreCount(int score) {
  constexpr float kFillSeconds = 0.5f;
  constexpr float kCountSeconds = 0.65f;
  const int target = scoreTarget_.value_or(0);
  if (std::min(score, target) <= reachedScore_) return;
  reachedScore_ = std::min(score, target);
  KillTweens(scoreCountImg);
  TweenFill(*scoreCountImg, static_cast<float>(reachedScore_) / static_cast<float>(target), kFillSeconds)
      .SetEase(Ease::Linear);
  TweenCount(scoreCountImg.Get(), shownScore_, reachedScore_, kCountSeconds,
             Guarded([this](int value) { ShowScore(value); }))
      .SetEase(Ease::Linear);
}

void UILevelModeScreen::ShowScore(int score) {
  shownScore_ = score;
  scoreCountText->text = Format("{}/{}", score, scoreTarget_.value_or(0));
}

void UILevelModeScreen::UpdateTimeRemaining(float timeRemaining, float originalTime) const {
  const float seconds = std::max(timeRemaining, 0.0f);
  const auto whole = static_cast<int64_t>(seconds);
  const bool isLow = seconds <= kWarningSeconds;
  remainTimeCount->text = Format("{:02}:{:02}", whole / 60, whole % 60);
  remainTimeCount->color = isLow ? kWarningColor : kWhite;
  warningScreen->SetActive(isLow);
  timerImg->fillAmount = originalTime > 0 ? Clamp01(seconds / originalTime) : 0;
}

void UILevelModeScreen::SetBonusTimeText(float amount, Action cb) {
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
        remainTimeCount->color = kBonusColor;
      })
      .Append(pulse(1.15f))
      .Append(pulse(1))
      .Join(TweenColor(*remainTimeCount, kWhite, kPulseSeconds));
}

Tween UILevelModeScreen::FlyPoints(int points, Color color, Vec2 from) const {
  constexpr float kSeconds = 1;
  GameObject& number = ui::Label(*flights, "point", std::to_string(points), ui::kHeading.Colored(color));
  number.SetPosition(WorldToInterface(from));
  TweenScale(number, 1, kSeconds).From(0.6f);
  return TweenMove(number, scoreCountGroup->Position(), kSeconds).OnComplete(&number, [&number] { number.Destroy(); });
}

void UILevelModeScreen::ShowCoinText(Vec2 from, int coins) const {
  constexpr float kRise = 60;
  constexpr float kSeconds = 1.5f;
  GameObject& label = ui::Amount(*flights, "pointText", "icons/coin", Format("+{}", coins), ui::kNumber.Sized(52));
  label.SetPosition(WorldToInterface(from));
  TweenFade(label.Add<CanvasGroup>(), 0, kSeconds).SetEase(Ease::InQuart);
  TweenLocalMove(label, {0, kRise}, kSeconds).SetRelative().OnComplete(&label, [&label] { label.Destroy(); });
}

bool UILevelModeScreen::HasBonusInFlight() const { return Object().GetInChildren<Butterfly>() != nullptr; }

}  // namespace plumfall
