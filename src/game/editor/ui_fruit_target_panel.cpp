/*
 * Carries a picked fruit to the cup or chain that was last pressed on the board, changing that
 * object as soon as AddMission runs and not when the panel is saved.
 */
#include "game/editor/ui_fruit_target_panel.h"

#include "engine/ui/image.h"
#include "game/data/item_objects.h"
#include "game/editor/mission_displays.h"
#include "game/editor/ui_edit_mode.h"
#include "game/editor/ui_select_mission.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/cup.h"

namespace plumfall {

void UIFruitTargetPanel::ShowMissionInfo(const std::vector<MissionRequire>& goals) {
  plumfall::ShowMissionInfo(requireDisplays, goals);
}

void UIFruitTargetPanel::SelectMission() {
  uiSelectMission->Active(Guarded([this](const ItemObjectSO& picked) {
    // Only the address is kept, so the definition has to outlive its use here.
    picked_ = &picked;
    newMissionRequire.itemID = picked.itemID;
    iconMissionImage->sprite = picked.icon;
  }));
}

void UIFruitTargetPanel::AddMission() {
  // The cast gives null both before a pick and for a picked item that is no fruit.
  if (const auto* fruit = dynamic_cast<const DevozItemObjectSO*>(picked_)) GiveTarget(fruit->devozType);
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
