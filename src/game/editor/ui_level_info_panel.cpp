/*
 * Edits the limits, the mode and the goals of a level on the copy that the base class holds.
 * Opening puts the level's values into the controls, and their change handlers write new values
 * into levelData. A goal takes a longer way: a pick fills newMissionRequire, AddMission appends it
 * to missionRequires, and pendingSlots_ remembers its index so that an amount typed afterwards
 * still reaches it.
 */
#include "game/editor/ui_level_info_panel.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/data/item_objects.h"
#include "game/editor/mission_displays.h"
#include "game/editor/ui_edit_mode.h"
#include "game/editor/ui_select_mission.h"
#include "game/play/adventure/ui_require_display.h"

namespace plumfall {
namespace {

constexpr float kGoalSize = 100;

// A text that is no whole number leaves the value as it was.
void ReadInto(const std::string& text, int& value) {
  if (const std::optional<int> number = ParseInt(text)) value = *number;
}

void Show(const Handle<InputField>& field, int value) {
  if (field) field->SetValue(std::to_string(value));
}

void Show(const Handle<Toggle>& toggle, bool on) {
  if (toggle) toggle->SetOn(on);
}

}  // namespace

void UILevelInfoPanel::Initialize(UIEditMode& screen) {
  UIEditorPanel::Initialize(screen);
  requireMissionAmountInput->onValueChanged.Connect(this, &UILevelInfoPanel::ChangeRequireAmount);
  moveCountInput->onValueChanged.Connect(this, &UILevelInfoPanel::ChangeMoveCount);
  scoreRemaining->onValueChanged.Connect(this, &UILevelInfoPanel::ChangeScoreCount);
  // The time field and the toggles may be absent, but the three inputs above must be set.
  if (timeRemaining) timeRemaining->onValueChanged.Connect(this, &UILevelInfoPanel::ChangeTimeCount);
  if (toggle) toggle->onValueChanged.Connect(this, &UILevelInfoPanel::ToggleValueChanged);
  if (devozCountToggle)
    devozCountToggle->onValueChanged.Connect(this, &UILevelInfoPanel::FruitsCountToggleValueChanged);
  if (scoreCountToggle) scoreCountToggle->onValueChanged.Connect(this, &UILevelInfoPanel::ScoreCountToggleValueChanged);
  if (devozSortModeToggle) {
    devozSortModeToggle->onValueChanged.Connect(this, &UILevelInfoPanel::DevozSortModeToggleValueChanged);
  }
}

void UILevelInfoPanel::ShowLevel(const LevelData& level) {
  Show(scoreRemaining, level.scoreRemaining);
  Show(moveCountInput, level.moveAmount);
  Show(timeRemaining, level.timeRemaining);
  Show(toggle, level.timeCount);
  Show(devozCountToggle, level.hasMoveCount);
  Show(scoreCountToggle, level.hasScoreCount);
  // Any mode other than kMergeLevel shows as on.
  Show(devozSortModeToggle, level.gamemode != LevelData::kMergeLevel);
  // The slots index the goals of the previous opening. Slot 4 of a list of five would lie outside
  // a new list of two.
  pendingSlots_.clear();
}

void UILevelInfoPanel::ShowMissionInfo(const std::vector<MissionRequire>& goals) {
  plumfall::ShowMissionInfo(requireDisplays, goals, [this] {
    return Handle<UIRequireDisplay>(ui::RequireDisplay(*holderMission, "require", kGoalSize));
  });
}

// Without the toggle the flag is saved as false, whatever the level held.
void UILevelInfoPanel::CompleteCopy() { levelData.hasMoveCount = devozCountToggle && devozCountToggle->IsOn(); }

void UILevelInfoPanel::Close() {
  // Lets the board take the pointer again. SaveInfo closes the panel through here too.
  if (uiEditMode) uiEditMode->showInfo = false;
  UIEditorPanel::Close();
}

void UILevelInfoPanel::SelectMission() {
  uiSelectMission->Active(Guarded([this](const ItemObjectSO& picked) {
    newMissionRequire = {.itemID = picked.itemID, .itemType = picked.itemType, .requireAmount = 0};
    hasPick_ = true;
    // Goals added before this pick keep their amounts when a new one is typed.
    pendingSlots_.clear();
    iconMissionImage->sprite = picked.icon;
    // Its amount is 0 until one is typed.
    requireMissionAmountInput->SetValueWithoutNotify("");
  }));
}

void UILevelInfoPanel::AddMission() {
  // A goal of no item could never be reached.
  if (!hasPick_) return;
  // The size before the push is the index of the new goal: with 3 goals present, slot 3 is noted
  // and the goal lands there. Swapping the two lines would note 4.
  pendingSlots_.push_back(missionRequires.size());
  missionRequires.push_back(newMissionRequire);
  ShowMissionInfo(missionRequires);
}

// After a pick and two adds on an empty list, slots 0 and 1 are pending; typing 12 sets both goals
// to 12, and a third add starts at 12 as well.
void UILevelInfoPanel::ChangeRequireAmount(const std::string& text) {
  ReadInto(text, newMissionRequire.requireAmount);
  // There is no range check, so whatever shortens missionRequires has to clear the slots too.
  for (const size_t slot : pendingSlots_) missionRequires[slot].requireAmount = newMissionRequire.requireAmount;
  if (!pendingSlots_.empty()) ShowMissionInfo(missionRequires);
}

void UILevelInfoPanel::ChangeMoveCount(const std::string& text) { ReadInto(text, levelData.moveAmount); }

void UILevelInfoPanel::ChangeTimeCount(const std::string& text) { ReadInto(text, levelData.timeRemaining); }

void UILevelInfoPanel::ChangeScoreCount(const std::string& text) { ReadInto(text, levelData.scoreRemaining); }

void UILevelInfoPanel::ToggleValueChanged(bool on) { levelData.timeCount = on; }

void UILevelInfoPanel::FruitsCountToggleValueChanged(bool on) {
  levelData.hasMoveCount = on;
  LogInfo("levelData.hasMoveCount: {}", on ? "True" : "False");
}

void UILevelInfoPanel::ScoreCountToggleValueChanged(bool on) { levelData.hasScoreCount = on; }

void UILevelInfoPanel::DevozSortModeToggleValueChanged(bool on) {
  levelData.gamemode = on ? LevelData::kCardSortLevel : LevelData::kMergeLevel;
}

}  // namespace plumfall
