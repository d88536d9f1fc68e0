/*
 * Shows an adventure level's goals, moves, time and score, and flies numbers to the score.
 * SetUpLevel belongs before SetActiveTimer, since it settles the number of goals and the parent of
 * the score group, and SetActiveTimer places and scales the goals by both. SetActiveTimer leaves
 * the goals at scale zero, and ContinuePlay slides the bars in and then grows the goals.
 */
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
constexpr float kGoalsY = -120;
constexpr float kGoalsBesideTimerX = 115;
constexpr float kGoalPitch = 136;
constexpr float kGoalRoom = 560;
constexpr float kGoalRoomBesideTimer = 350;
// With a score target beside the goals, the goals rise and shrink so that the score bar sits inside the plate's foot.
constexpr float kGoalsOverScoreY = -100;
constexpr float kGoalsOverScoreScale = 0.8f;
constexpr float kScoreOnPlateY = -176;
constexpr float kScoreOnPlateHeight = 42;
constexpr float kScoreOnPlateWidth = 440;

}  // namespace

void UILevelModeScreen::SetUpLevel(const std::vector<MissionRequire>& goals, std::optional<int> scoreTarget) {
  curentLevel->text = Localised("level_short", PlayerProgress::Level());
  UpdateMissionDisplay(goals);
  SetScoreTarget(scoreTarget);
  if (!goals.empty()) {
    // With goals but no target, the score group stays where it was built, because SetActiveTimer
    // asks for a target before it looks at the group's parent.
    if (scoreTarget)
      ui::Place(*scoreCountGroup).At(kTop, 14, kScoreOnPlateY).Size(kScoreOnPlateWidth, kScoreOnPlateHeight);
    return;
  }
  // As the only goal, the score takes the goals' place.
  scoreCountGroup->SetParent(requireHolder.Get(), Keep::LocalPlacement);
  ui::Place(*scoreCountGroup).At(16, -6).Size(300, 64);
}

// Five goals want 5 * 136 = 680 units. Without a timer the row shrinks to 560 / 680, about 0.82,
// and beside one to 350 / 680, about 0.51. A score bar under the goals caps the scale at 0.8,
// which then lowers the 0.82 but not the 0.51.
void UILevelModeScreen::SetActiveTimer(bool status) {
  TimedPlayScreen::SetActiveTimer(status);
  // SetUpLevel moves the score group into requireHolder only when there are no goals, so the
  // parent tells the two layouts apart.
  const bool scoreUnderGoals = ScoreTarget() && scoreCountGroup->Parent() != requireHolder.Get();
  requireHolder->SetAnchoredPosition({status ? kGoalsBesideTimerX : 0, scoreUnderGoals ? kGoalsOverScoreY : kGoalsY});
  // Counting at least one goal keeps the division below away from zero.
  const float wanted = kGoalPitch * static_cast<float>(std::max(goalRow->ChildCount(), 1));
  const float fit = std::min(1.0f, (status ? kGoalRoomBesideTimer : kGoalRoom) / wanted);
  goalRow->SetLocalScale(scoreUnderGoals ? std::min(fit, kGoalsOverScoreScale) : fit);

  // Every call hides the goals, so ContinuePlay has to follow to bring them back.
  requireHolder->SetLocalScale(0);
}

void UILevelModeScreen::ContinuePlay() {
  const auto slide = [](GameObject& bar, Vec2 to) {
    return TweenAnchoredMove(bar, to, kSlideSeconds).SetEase(Ease::OutBack);
  };
  // The two bars slide together for half a second, and the goals grow in the half second after
  // that.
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

// Displays are reused and never removed. After three goals, a call with two fills the first two
// and hides the third, which SetInfo shows again when it is needed.
void UILevelModeScreen::UpdateMissionDisplay(const std::vector<MissionRequire>& goals) {
  while (listRequireDisplay_.size() < goals.size()) listRequireDisplay_.push_back(ui::RequireDisplay(*goalRow, "goal"));
  for (size_t i = 0; i < listRequireDisplay_.size(); ++i) {
    i < goals.size() ? listRequireDisplay_[i]->SetInfo(goals[i]) : listRequireDisplay_[i]->SetActive(false);
  }
}

// ContinuePlay brings topUi to an anchored position of zero, so taking off its present offset
// gives the holder's place after the slide.
Vec2 UILevelModeScreen::requireHolderPos() const { return requireHolder->Position() - topUi->AnchoredPosition(); }

// The layout is rebuilt first, so that displays just added already have their positions. The row's
// scale is applied by hand, while the holder's own scale, zero until ContinuePlay, is left out on
// purpose of the result. An index beyond the displays throws.
Vec2 UILevelModeScreen::GoalPosition(size_t goal) const {
  RebuildLayout(*goalRow);
  return requireHolderPos() + listRequireDisplay_.at(goal)->Object().LocalPosition() * goalRow->LocalScale();
}

void UILevelModeScreen::ShowMoveLimit(bool isLimited) const {
  remainFruitsCount->Object().SetActive(isLimited);
  infinityCount->SetActive(!isLimited);
}

void UILevelModeScreen::UpdateTimeRemaining(float timeRemaining, float originalTime) const {
  ShowTime(timeRemaining, originalTime);
  const bool isLow = timeRemaining <= kWarningSeconds;
  remainTimeCount->color = isLow ? kWarningColor : kWhite;
  warningScreen->SetActive(isLow);
}

// Both tweens last one second, so the number reaches full size as it arrives. The score's position
// is read once, at the start.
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
  // The move lasts as long as the fade, so the label is destroyed just as it has become invisible.
  TweenLocalMove(label, {0, kRise}, kSeconds).SetRelative().OnComplete(&label, [&label] { label.Destroy(); });
}

// A bonus counts only while its Butterfly hangs somewhere below this screen's object.
bool UILevelModeScreen::HasBonusInFlight() const { return Object().GetInChildren<Butterfly>() != nullptr; }

}  // namespace plumfall
