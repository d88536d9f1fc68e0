/*
 * Active copies the level and holds its goals apart in missionRequires, and SaveInfo joins the two
 * again for the stored action, while Close alone leaves that action uncalled.
 */
#include "game/editor/ui_editor_panel.h"

#include "engine/ui/button.h"
#include "game/editor/ui_edit_mode.h"
#include "game/editor/ui_select_mission.h"

namespace plumfall {

void UIEditorPanel::Initialize(UIEditMode& screen) {
  uiEditMode = screen;
  uiSelectMission->Initialize();
  saveButton->onClick.Connect(this, &UIEditorPanel::SaveInfo);
  closeButton->onClick.Connect(this, &UIEditorPanel::Close);
  clearButton->onClick.Connect(this, &UIEditorPanel::ClearAll);
  selectMissionButton->onClick.Connect(this, &UIEditorPanel::SelectMission);
  addMissionButton->onClick.Connect(this, &UIEditorPanel::AddMission);
}

void UIEditorPanel::Active(const LevelData& level, LevelAction action) {
  Object().SetActive(true);
  onApply = std::move(action);
  levelData = level;
  // Runs while missionRequires still holds the old goals, so a subclass can drop its indexes into
  // them before the list changes.
  ShowLevel(level);
  missionRequires = level.missionRequires;
  ShowMissionInfo(missionRequires);
}

void UIEditorPanel::SaveInfo() {
  // Closing leaves levelData and missionRequires alone, so the copy can still be completed
  // afterwards.
  Close();
  CompleteCopy();
  levelData.missionRequires = missionRequires;
  if (onApply) onApply(levelData);
}

void UIEditorPanel::Close() { Object().SetActive(false); }

void UIEditorPanel::ClearAll() {
  missionRequires.clear();
  OnGoalsCleared();
  ShowMissionInfo(missionRequires);
}

}  // namespace plumfall
