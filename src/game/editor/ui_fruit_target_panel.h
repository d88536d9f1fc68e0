#pragma once
// The editor's two panels that choose a fruit for a board item: the one that a cup collects and the one whose merge
// opens a chain. They differ only in what the choice is given to.

#include <vector>

#include "engine/scene/component.h"
#include "game/data/game_types.h"
#include "game/data/level_data.h"
#include "game/editor/ui_level_info_panel.h"

namespace plumfall {

struct ItemObjectSO;

class UIFruitTargetPanel : public Component {
 public:
  void Initialize(UIEditMode& screen);
  void Active(const LevelData& level, LevelAction action);
  // These panels make no goal displays, so they show only those that their template gives.
  void ShowMissionInfo(const std::vector<MissionRequire>& goals);

  void SaveInfo();
  void Close();
  void ClearAll();
  void SelectMission();
  // Gives the picked fruit to the target. Does nothing until a fruit has been picked.
  void AddMission();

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
  // A target that is gone takes nothing.
  virtual void GiveTarget(DevozType type) = 0;

 private:
  const ItemObjectSO* picked_ = nullptr;
};

// Its target is the screen's cupObject.
class UICupInfoPanel final : public UIFruitTargetPanel {
 private:
  void GiveTarget(DevozType type) override;
};

// Its target is the screen's chainObject.
class UIChainInfoPanel final : public UIFruitTargetPanel {
 private:
  void GiveTarget(DevozType type) override;
};

}  // namespace plumfall
