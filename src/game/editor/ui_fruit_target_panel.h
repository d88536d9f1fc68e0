#pragma once
// The editor's two panels that choose a fruit for a board item: the one that a cup collects and the one whose merge
// opens a chain. They differ only in what the choice is given to.

#include "game/data/game_types.h"
#include "game/editor/ui_editor_panel.h"

namespace plumfall {

struct ItemObjectSO;

class UIFruitTargetPanel : public UIEditorPanel {
 public:
  // These panels make no goal displays, so they show only those that their template gives.
  void ShowMissionInfo(const std::vector<MissionRequire>& goals) override;
  void SelectMission() override;
  // Gives the picked fruit to the target. Does nothing until a fruit has been picked.
  void AddMission() override;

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
