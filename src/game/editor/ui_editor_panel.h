#pragma once
// The base of the editor's panels: each edits a copy of the level, picks items with the picker and hands the copy back
// through an action when it is saved.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/level_data.h"

namespace plumfall {

class Button;
class Image;
class UIEditMode;
class UIRequireDisplay;
class UISelectMission;

using LevelAction = std::function<void(const LevelData&)>;

class UIEditorPanel : public Component {
 public:
  virtual void Initialize(UIEditMode& screen);
  // Shows the panel on a copy of the level; a save hands the edited copy to the action.
  void Active(const LevelData& level, LevelAction action);
  virtual void ShowMissionInfo(const std::vector<MissionRequire>& goals) = 0;

  void SaveInfo();
  // Drops the edits.
  virtual void Close();
  void ClearAll();
  virtual void SelectMission() = 0;
  virtual void AddMission() = 0;

  Handle<Button> saveButton;
  Handle<Button> closeButton;
  Handle<Button> clearButton;
  Handle<Button> selectMissionButton;
  Handle<Button> addMissionButton;
  Handle<Image> iconMissionImage;
  Handle<UISelectMission> uiSelectMission;
  std::vector<Handle<UIRequireDisplay>> requireDisplays;
  LevelAction onApply;
  Handle<UIEditMode> uiEditMode;
  std::vector<MissionRequire> missionRequires;
  LevelData levelData;
  MissionRequire newMissionRequire;

 protected:
  // The panel's own controls show the level that it opens on.
  virtual void ShowLevel(const LevelData& /*level*/) {}
  // Just before the copy is handed back.
  virtual void CompleteCopy() {}
  virtual void OnGoalsCleared() {}
};

}  // namespace plumfall
