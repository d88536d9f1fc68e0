/*
 * Presents the goals in a popup that leaves at a press or when its wait runs out.
 * SetMissionRequires stores the target and the callback and starts both the entrance and the wait;
 * ContinueButton then flies the panel to the target and hides the popup. The tweens and the wait
 * use unscaled time, so they run even while game time stands still.
 */
#include "game/play/adventure/ui_mission_container.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/data/player_progress.h"
#include "game/play/adventure/ui_require_display.h"
#include "game/play/items/item_effects_template.h"
#include "game/play/merge/merge_effects.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr float kEntranceSeconds = 0.7f;
constexpr float kFlightSeconds = 1;
// From this level on, the player reads the goals faster.
constexpr int kPractisedLevel = 7;
constexpr float kLargestGoal = 190;
constexpr float kRoomForGoals = 540;

}  // namespace

void UIMissionContainer::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  continueButton->onClick.Connect(this, &UIMissionContainer::ContinueButton);
}

// Fill a popup once: each call adds displays without removing earlier ones, and isLeaving_ is not
// reset.
void UIMissionContainer::SetMissionRequires(const std::vector<MissionRequire>& goals, Vec2 targetPosition,
                                            Action complete) {
  targetPosition_ = targetPosition;
  onComplete_ = std::move(complete);
  level->text = Localised("level_x", PlayerProgress::Level());
  requireInfoHolder->Parent()->SetActive(!goals.empty());
  for (const MissionRequire& goal : goals) {
    // Two goals would get 540 / 2 = 270 and are capped at 190, while four get 135 each.
    const float size = std::min(kLargestGoal, kRoomForGoals / static_cast<float>(goals.size()));
    ui::RequireDisplay(*requireInfoHolder, "goal", size)->SetInfo(goal);
  }
  TweenScale(*missionInfo, 1, kEntranceSeconds).From(0).SetUnscaled();
  DelayedCall(this, DelayTime(), TimeMode::Unscaled, [this] { ContinueButton(); });
}

void UIMissionContainer::SetScoreGoal(std::optional<int> score) const {
  scoreGoalGroup->SetActive(score.has_value());
  if (score) scoreGoal->text = Localised("goal_points", *score);
}

float UIMissionContainer::DelayTime() { return PlayerProgress::Level() < kPractisedLevel ? 2 : 1.5f; }

void UIMissionContainer::ContinueButton() {
  // The press and the delayed call both end up here, and only the first gets through.
  if (std::exchange(isLeaving_, true)) return;
  // A press during the entrance would otherwise leave two tweens working on the same scale.
  KillTweens(*missionInfo);
  MakeSequence(this)
      .Append(TweenMove(*missionInfo, targetPosition_, kFlightSeconds))
      .Join(TweenScale(*missionInfo, 0, kFlightSeconds).SetEase(Ease::InQuad))
      .Join(TweenFade(*veil, 0, kFlightSeconds / 2))
      .SetUnscaled()
      .OnComplete(this, [this] {
        // The burst hangs on the popup's parent, so hiding the popup does not hide it too.
        PlayEffect(BuildStarBurst, Object().Parent(), targetPosition_);
        Hide();
      });
  TakeAndCall(onComplete_);
}

}  // namespace plumfall
