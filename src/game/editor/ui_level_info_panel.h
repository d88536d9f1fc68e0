#pragma once
// The editor's panel of a level's numbers, limits, goals and card-sort flag. It edits a copy of the level.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/data/level_data.h"

namespace plumfall {

class Button;
class Image;
class InputField;
class Toggle;
class UIEditMode;
class UIRequireDisplay;
class UISelectMission;

using LevelAction = std::function<void(const LevelData&)>;

class UILevelInfoPanel final : public Component {
 public:
  void Initialize(UIEditMode& screen);
  // Shows the panel on a copy of the level; a save hands the edited copy to the action.
  void Active(const LevelData& level, LevelAction action);
  void ShowMissionInfo(const std::vector<MissionRequire>& goals);

  void SaveInfo();
  // Drops the edits.
  void Close();
  void ClearAll();
  void SelectMission();
  // Adds the goal picked last. Until the next pick, a new amount changes every copy of it that was added.
  void AddMission();

  void ChangeRequireAmount(const std::string& text);
  void ChangeMoveCount(const std::string& text);
  void ChangeTimeCount(const std::string& text);
  void ChangeScoreCount(const std::string& text);
  void ToggleValueChanged(bool on);
  void FruitsCountToggleValueChanged(bool on);
  void ScoreCountToggleValueChanged(bool on);
  void DevozSortModeToggleValueChanged(bool on);

  Handle<Button> saveButton;
  Handle<Button> closeButton;
  Handle<Button> clearButton;
  Handle<Button> selectMissionButton;
  Handle<Button> addMissionButton;
  Handle<InputField> requireMissionAmountInput;
  Handle<Image> iconMissionImage;
  Handle<GameObject> holderMission;
  Handle<InputField> moveCountInput;
  Handle<InputField> timeRemaining;
  Handle<InputField> scoreRemaining;
  // Time limit, move limit, score target, card-sort level.
  Handle<Toggle> toggle;
  Handle<Toggle> devozCountToggle;
  Handle<Toggle> scoreCountToggle;
  Handle<Toggle> devozSortModeToggle;
  Handle<UISelectMission> uiSelectMission;
  std::vector<Handle<UIRequireDisplay>> requireDisplays;
  LevelAction onApply;
  Handle<UIEditMode> uiEditMode;
  std::vector<MissionRequire> missionRequires;
  LevelData levelData;
  MissionRequire newMissionRequire;

 private:
  // Nothing is picked until a pick.
  bool hasPick_ = false;
  // The places in missionRequires that hold the pending goal.
  std::vector<size_t> pendingSlots_;
};

}  // namespace plumfall
