#pragma once
// The editor's panel of a level's limits, goals and card-sort flag. While it is open the board ignores the pointer.

#include <string>
#include <vector>

#include "game/editor/ui_editor_panel.h"

namespace plumfall {

class InputField;
class Toggle;

class UILevelInfoPanel final : public UIEditorPanel {
 public:
  void Initialize(UIEditMode& screen) override;
  void ShowMissionInfo(const std::vector<MissionRequire>& goals) override;
  void Close() override;
  void SelectMission() override;
  // Adds the goal picked last. Until the next pick, a new amount changes every copy of it that was added.
  void AddMission() override;

  void ChangeRequireAmount(const std::string& text);
  void ChangeMoveCount(const std::string& text);
  void ChangeTimeCount(const std::string& text);
  void ChangeScoreCount(const std::string& text);
  void ToggleValueChanged(bool on);
  void FruitsCountToggleValueChanged(bool on);
  void ScoreCountToggleValueChanged(bool on);
  void DevozSortModeToggleValueChanged(bool on);

  Handle<InputField> requireMissionAmountInput;
  Handle<GameObject> holderMission;
  Handle<InputField> moveCountInput;
  Handle<InputField> timeRemaining;
  Handle<InputField> scoreRemaining;
  // Time limit, move limit, score target, card-sort level.
  Handle<Toggle> toggle;
  Handle<Toggle> devozCountToggle;
  Handle<Toggle> scoreCountToggle;
  Handle<Toggle> devozSortModeToggle;

 private:
  void ShowLevel(const LevelData& level) override;
  void CompleteCopy() override;
  void OnGoalsCleared() override { pendingSlots_.clear(); }

  // Nothing is picked until a pick.
  bool hasPick_ = false;
  // The places in missionRequires that hold the pending goal.
  std::vector<size_t> pendingSlots_;
};

}  // namespace plumfall
