/*
 * Sends earned units to the level screen as tokens and lowers a goal when its token lands. Credit
 * picks the goals, Launch counts the token as flying and starts its tweens, and Land takes both
 * counts down, refreshes the screen and emits OnLanded. The goals, the amounts asked and the
 * flying counts are matched by index, so Begin sets up the three together.
 */
#include "game/play/adventure/mission_tracker.h"

#include <algorithm>

#include "base/math.h"
#include "engine/render/camera.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/theme/basics.h"
#include "engine/tween/tweens.h"
#include "game/play/adventure/ui_level_mode_screen.h"
#include "game/play/adventure/ui_require_display.h"
#include "game/play/items/effect_parts.h"
#include "game/play/items/item_effects_template.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kBugFlightSeconds = 2;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kLandedScale = 0.5f;
constexpr float kBurstScale = 0.6f;
// In canvas units.
constexpr float kTokenSize = 130;
constexpr Vec2 kCurveBulge{70, 0};

bool IsBugGoal(const MissionRequire& goal) { return goal.itemType == ItemType::Object && item_id::IsBug(goal.itemID); }

void BuildToken(GameObject& token, const MissionRequire& goal) {
  if (IsBugGoal(goal)) return BuildBugFigure(token, goal.itemID, kTokenSize);
  const ItemObjectSO* definition = ItemObjectContainerSO::Items().GetItemObject(goal.itemID, goal.itemType);
  // Without a definition the token has no picture, but it still flies and counts.
  if (!definition) return;
  if (const auto* fruit = dynamic_cast<const DevozItemObjectSO*>(definition)) {
    auto& trail = token.Add<TrailRenderer>();
    trail.width = kTokenSize / 2;
    trail.colors = Gradient::FadeOut(FxBomb::GetDevozColor(fruit->devozType).At(0, 0), 0);
  }
  ui::Icon(token, "icon", {}, kTokenSize)->sprite = definition->icon;
}

Tween Fly(GameObject& token, const MissionRequire& goal, Vec2 target) {
  if (goal.itemType != ItemType::Devoz) {
    return TweenMove(token, target, IsBugGoal(goal) ? kBugFlightSeconds : kFlightSeconds);
  }
  // Fruits fly in a curve through a point beside the midpoint: from (0, 0) to (200, 100) the way
  // leads through (170, 50). Other tokens go straight, and bugs take twice as long.
  return TweenPath(token, {(token.Position() + target) / 2 + kCurveBulge, target}, kFlightSeconds);
}

}  // namespace

void MissionTracker::Begin(std::vector<MissionRequire> goals, Handle<UILevelModeScreen> screen) {
  // The tweens carry the tracker as their id. They are stopped before the goals change, since a
  // late landing would use its index on the new list.
  KillTweens(this);
  goals_ = std::move(goals);
  asked_.clear();
  for (const MissionRequire& goal : goals_) asked_.push_back(goal.requireAmount);
  flying_.assign(goals_.size(), 0);
  screen_ = screen;
}

void MissionTracker::Credit(int id, ItemType itemType, int amount, Vec2 position) {
  if (!screen_) return;
  for (size_t i = 0; i < goals_.size(); ++i) {
    const MissionRequire& goal = goals_[i];
    // Tokens in the air count as already earned. If 2 are missing and 2 are flying, a further unit
    // sends nothing.
    if (goal.itemID == id && goal.itemType == itemType && flying_[i] < goal.requireAmount) Launch(i, amount, position);
  }
}

bool MissionTracker::AllReached() const {
  // Amounts above one can take a goal below zero, which still counts as reached. An empty list
  // counts as reached too.
  return std::ranges::all_of(goals_, [](const MissionRequire& goal) { return goal.requireAmount <= 0; });
}

std::vector<float> MissionTracker::SharesReached() const {
  std::vector<float> shares;
  for (size_t i = 0; i < goals_.size(); ++i) {
    const auto asked = static_cast<float>(asked_[i]);
    // With 10 asked and 4 missing the share is 0.6. A goal that asked for nothing gives 1, which
    // avoids a range of zero width.
    shares.push_back(asked > 0 ? InverseLerp(0, asked, asked - static_cast<float>(goals_[i].requireAmount)) : 1);
  }
  return shares;
}

bool MissionTracker::HasTokensInFlight() const {
  return std::ranges::any_of(flying_, [](int count) { return count > 0; });
}

void MissionTracker::Launch(size_t goal, int amount, Vec2 position) {
  ++flying_[goal];
  GameObject& token =
      Instantiate([&](GameObject& root) { BuildToken(root, goals_[goal]); }, screen_->flights.Get(), "missionToken");
  // Placed before Fly is called, because the curve's midpoint is worked out from where the token
  // stands.
  token.SetPosition(WorldToInterface(position));
  MakeSequence(&token)
      .Append(Fly(token, goals_[goal], screen_->GoalPosition(goal)))
      .Append(TweenScale(token, kLandedScale, kShrinkSeconds))
      .SetId(this)
      .OnComplete(this, [this, goal, amount, &token] { Land(goal, amount, token); });
}

void MissionTracker::Land(size_t goal, int amount, GameObject& token) {
  // The burst needs the token's parent and position, so it comes before the token is destroyed.
  PlayEffect(BuildStarBurst, token.Parent(), token.Position(), kBurstScale);
  token.Destroy();
  --flying_[goal];
  // Both counts are brought up to date before the screen and the signal, so a listener that asks
  // AllReached or HasTokensInFlight gets the state after this landing.
  goals_[goal].requireAmount -= amount;
  screen_->UpdateMissionDisplay(goals_);
  OnLanded.Emit();
}

}  // namespace plumfall
