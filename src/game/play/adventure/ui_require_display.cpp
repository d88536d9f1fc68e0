/*
 * Shows one goal and animates its changes. SetInfo compares each new state with the remembered
 * one, so that repeating the same goal plays nothing; both animations run through Swell, where a
 * new one replaces the old.
 */
#include "game/play/adventure/ui_require_display.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/data/item_objects.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kSwollenScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kCompletionSeconds = 1.2f;

}  // namespace

void UIRequireDisplay::SetInfo(const MissionRequire& goal) {
  SetActive(true);
  missionRequire = goal;
  if (const ItemObjectSO* definition = ItemObjectContainerSO::Items().GetItemObject(goal.itemID, goal.itemType)) {
    iconMission->sprite = definition->icon;
  }
  const bool isMet = goal.requireAmount < 1;
  completeMark->SetActive(isMet);
  requireAmount->Object().SetActive(!isMet);
  // The new state is stored either way. Amounts of 2, 0 and 0 give a pulse, the completion and
  // then nothing.
  if (!std::exchange(animated_, isMet) && isMet) PlayCompletionAnimation();
  if (isMet) return;
  requireAmount->text = std::to_string(goal.requireAmount);
  if (std::exchange(previousAmount_, goal.requireAmount) != goal.requireAmount) Swell(kPulseSeconds);
}

void UIRequireDisplay::PlayCompletionParticles() const {
  if (completionParticles) PlayEffect(completionParticles, &Object(), Object().Position());
}

// A swell cut short could leave the object enlarged and the glow lit for its next showing.
void UIRequireDisplay::OnDisable() {
  KillTweens(this);
  Object().SetLocalScale(1);
  glowObj->SetActive(false);
}

void UIRequireDisplay::Swell(float seconds, Action done) {
  KillTweens(this);
  MakeSequence(this)
      .Append(TweenScale(Object(), kSwollenScale, seconds))
      .Append(TweenScale(Object(), 1, kPulseSeconds))
      .OnComplete(this, std::move(done));
}

// The glow lasts for the slow growth and the quick return, 1.2 + 0.2 = 1.4 seconds.
void UIRequireDisplay::PlayCompletionAnimation() {
  glowObj->SetActive(true);
  Swell(kCompletionSeconds, [this] { glowObj->SetActive(false); });
}

}  // namespace plumfall
