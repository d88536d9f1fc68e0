#include "game/editor/ui_fruit_target_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/item_objects.h"
#include "game/editor/mission_displays.h"
#include "game/editor/ui_edit_mode.h"
#include "game/editor/ui_select_mission.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/cup.h"

namespace plumfall {

void UIFruitTargetPanel::Initialize(UIEditMode& screen) {
  uiEditMode = screen;
  uiSelectMission->Initialize();
  saveButton->onClick.Connect(this, &UIFruitTargetPanel::SaveInfo);
  closeButton->onClick.Connect(this, &UIFruitTargetPanel::Close);
  clearButton->onClick.Connect(this, &UIFruitTargetPanel::ClearAll);
  selectMissionButton->onClick.Connect(this, &UIFruitTargetPanel::SelectMission);
  addMissionButton->onClick.Connect(this, &UIFruitTargetPanel::AddMission);
}

void UIFruitTargetPanel::Active(const LevelData& level, LevelAction action) {
  Object().SetActive(true);
  onApply = std::move(action);
  levelData = level;
  missionRequires = level.missionRequires;
  ShowMissionInfo(missionRequires);
}

void UIFruitTargetPanel::ShowMissionInfo(const std::vector<MissionRequire>& goals) {
  plumfall::ShowMissionInfo(requireDisplays, goals);
}

void UIFruitTargetPanel::SaveInfo() {
  Close();
  levelData.missionRequires = missionRequires;
  if (onApply) onApply(levelData);
}

void UIFruitTargetPanel::Close() { Object().SetActive(false); }

void UIFruitTargetPanel::ClearAll() {
  missionRequires.clear();
  ShowMissionInfo(missionRequires);
}

void UIFruitTargetPanel::SelectMission() {
  uiSelectMission->Active(Guarded([this](const ItemObjectSO& picked) {
    picked_ = &picked;
    newMissionRequire.itemID = picked.itemID;
    iconMissionImage->sprite = picked.icon;
  }));
}

void UIFruitTargetPanel::AddMission() {
  const auto* fruit = dynamic_cast<const DevozItemObjectSO*>(picked_);
  if (fruit) GiveTarget(fruit->devozType);
}

void UICupInfoPanel::GiveTarget(DevozType type) {
  Cup* cup = uiEditMode && uiEditMode->cupObject ? uiEditMode->cupObject->Get<Cup>() : nullptr;
  if (cup) cup->SetDevozType(type);
}

void UIChainInfoPanel::GiveTarget(DevozType type) {
  ChainMission* chain = uiEditMode && uiEditMode->chainObject ? uiEditMode->chainObject->Get<ChainMission>() : nullptr;
  if (chain) chain->SetUnlockDevozType(type);
}

}  // namespace plumfall
