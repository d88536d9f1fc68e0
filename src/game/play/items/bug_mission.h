#pragma once
// Collecting bugs by kind, as the older merge scene does. The adventure counts its bugs as goals instead.

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/templates.h"

namespace plumfall {

class Text;

enum class BugTypes { None, Worm, Butterfly, Bee, Ant };

struct BugRequirement {
  BugTypes bugType = BugTypes::None;
  Sprite Icon;
  // Still wanted.
  int requiredAmount = 0;
  Handle<Text> requiredAmountText = {};
};

class BugMission final : public Component {
 public:
  // The row's count follows a second later, as the bug arrives.
  void CollectBug(BugTypes type);
  [[nodiscard]] bool CheckMissionCompletion() const;

  // Sends a bug of that kind from there to the top of the board, and counts it. A kind without a template is only
  // counted.
  void CheckAndCreateBugs(BugTypes type, Vec2 position);
  // One row for each wanted kind, from that row template under that parent.
  void StartUI(const Template& rowTemplate, GameObject* parent);

  std::vector<BugRequirement> requiredBugs;
  // One row: an image, then a text.
  Template bugMissionPreb;
  Handle<GameObject> bugMissionContainer;
  // By kind, from Worm on.
  std::vector<Template> bugsTemplates;

 private:
  void OnStart() override { StartUI(bugMissionPreb, bugMissionContainer.Get()); }
  static void MissionComplete();
  static void UpdateUI(const BugRequirement& requirement);
  static void CreateAndMoveBug(const Template& bugTemplate, Vec2 position);
};

// A bug that flutters away, carrying its parent along.
class Bugs final : public Component {
 public:
  // Does nothing unless nearMerge is set.
  void HandleMergeNearBug();
  [[nodiscard]] BugTypes GetBugType() const { return bugType; }

  BugTypes bugType = BugTypes::None;
  bool nearMerge = false;
};

// The box collection's counterpart of BugMission. It has no rows or counts yet: the adventure counts its boxes as
// goals instead.
class BoxMission final : public Component {};

// For an object on a canvas: a row of counters, with the given number of each kind wanted.
BugMission& AddBugMission(GameObject& root, const std::vector<std::pair<BugTypes, int>>& wanted);

}  // namespace plumfall
