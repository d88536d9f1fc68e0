/*
 * Keeps a list of wanted bugs, counts them down and mirrors the counts in rows of the interface.
 * StartUI creates the rows and ties each text to its requirement; CheckAndCreateBugs sends off a
 * flying bug and passes the kind on to CollectBug. Bugs is separate from that count: it moves its
 * parent along a random path and then destroys its own object.
 */
#include "game/play/items/bug_mission.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

constexpr float kCountDelaySeconds = 1;
constexpr Vec2 kCollectPoint{0, 3.7f};
constexpr float kCollectSeconds = 2;
constexpr Vec2 kEscapePoint{0, 4.5f};
constexpr float kEscapeSeconds = 2.5f;

Vec2 RandomWaypoint(float lowest, float highest) {
  return {SharedRandom().Range(-2.0f, 2.0f), SharedRandom().Range(lowest, highest)};
}

}  // namespace

void BugMission::StartUI(const Template& rowTemplate, GameObject* parent) {
  for (BugRequirement& requirement : requiredBugs) {
    const GameObject& row = Instantiate(rowTemplate, parent, "bugRow");
    row.Child(0).Require<Image>().sprite = requirement.Icon;
    // Kept in the requirement itself, hence the loop by reference. Until then UpdateUI finds no
    // text and does nothing.
    requirement.requiredAmountText = row.Child(1).Require<Text>();
    UpdateUI(requirement);
  }
}

void BugMission::CollectBug(BugTypes type) {
  for (size_t i = 0; i < requiredBugs.size(); ++i) {
    // Skipping a satisfied entry keeps its amount from falling below 0. There is no early exit, so
    // two entries of one kind both count the bug.
    if (requiredBugs[i].bugType != type || requiredBugs[i].requiredAmount < 1) continue;
    --requiredBugs[i].requiredAmount;
    // Captures the index, since a reference would dangle if the vector grew meanwhile. The amount
    // is read when the delay ends: two bugs collected in quick succession from 3 make the row show
    // 1 at the first update.
    CallAfter(kCountDelaySeconds, TimeMode::Scaled, [this, i] { UpdateUI(requiredBugs.at(i)); });
  }
  if (CheckMissionCompletion()) MissionComplete();
}

void BugMission::MissionComplete() { LogInfo("Bug Collect Complete!!"); }

bool BugMission::CheckMissionCompletion() const {
  // An empty list counts as complete.
  return std::ranges::none_of(requiredBugs, [](const BugRequirement& wanted) { return wanted.requiredAmount >= 1; });
}

void BugMission::UpdateUI(const BugRequirement& requirement) {
  if (requirement.requiredAmountText) requirement.requiredAmountText->text = std::to_string(requirement.requiredAmount);
}

void BugMission::CheckAndCreateBugs(BugTypes type, Vec2 position) {
  if (type == BugTypes::None) return;
  // None has no template, so the kinds are shifted by one: Worm, 1, takes index 0 and Ant, 4,
  // takes index 3.
  if (const size_t index = static_cast<size_t>(type) - 1; index < bugsTemplates.size()) {
    CreateAndMoveBug(bugsTemplates[index], position);
  }
  CollectBug(type);
}

void BugMission::CreateAndMoveBug(const Template& bugTemplate, Vec2 position) {
  GameObject& bug = Instantiate(bugTemplate, nullptr, "bug");
  bug.SetPosition(position);
  TweenMove(bug, kCollectPoint, kCollectSeconds).OnComplete(&bug, [&bug] { bug.Destroy(); });
}

void Bugs::HandleMergeNearBug() {
  GameObject* carrier = Object().Parent();
  if (!nearMerge || !carrier) return;
  // The heights of the two random points meet at 2.75, so the second is never below the first, and
  // the escape point is at least as high as both.
  TweenPath(*carrier, {Object().Position(), RandomWaypoint(1, 2.75f), RandomWaypoint(2.75f, 4.5f), kEscapePoint},
            kEscapeSeconds)
      .OnComplete(this, [this] {
        nearMerge = false;
        Object().Destroy();
      });
}

}  // namespace plumfall
