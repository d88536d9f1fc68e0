/*
 * Assembles a ready BugMission with its row template, its flying bugs and its wanted list. The
 * order of kPictures must follow BugTypes, because pictures, templates and kinds are matched by
 * position, one apart.
 */
#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/theme/theme.h"
#include "game/play/items/bug_mission.h"
#include "game/play/merge/draw_order.h"

namespace plumfall {
namespace {

// By kind, from Worm on.
constexpr std::array kPictures = {"items/bug_worm", "fx/butterfly", "items/bug_bee", "items/bug_ant"};

// StartUI takes the first child as the image and the second as the text, so this order must stay.
void BuildRow(GameObject& row) {
  row.SetSize({170, 90});
  ui::Icon(row, "icon", {}, 90).In(kLeft);
  ui::Label(row, "amount", {}, ui::kHeading).Width(80).In(kRight);
}

void BuildFlyingBug(GameObject& root, size_t index) {
  // The bug sits on a child, because HandleMergeNearBug moves the parent and does nothing without
  // one.
  GameObject& body = root.AddChild("body");
  body.Add<SpriteRenderer>(Sprite(kPictures[index]), draw_order::kEffect).size = {0.8f, 0.8f};
  auto& bug = body.Add<Bugs>();
  bug.bugType = static_cast<BugTypes>(index + 1);
  bug.nearMerge = true;
}

}  // namespace

BugMission& AddBugMission(GameObject& root, const std::vector<std::pair<BugTypes, int>>& wanted) {
  auto& mission = root.Add<BugMission>();
  mission.bugMissionPreb = BuildRow;
  mission.bugMissionContainer = ui::Row(root, "bugMissionContainer");
  for (size_t i = 0; i < kPictures.size(); ++i) {
    mission.bugsTemplates.emplace_back([i](GameObject& bug) { BuildFlyingBug(bug, i); });
  }
  for (const auto& [type, amount] : wanted) {
    // For None the subtraction wraps to a huge index, and at() throws instead of reading outside
    // the table.
    mission.requiredBugs.push_back({type, Sprite(kPictures.at(static_cast<size_t>(type) - 1)), amount});
  }
  return mission;
}

}  // namespace plumfall
