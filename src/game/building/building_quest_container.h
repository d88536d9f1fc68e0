#pragma once
// One quest in the quest popup.

#include "engine/scene/component.h"
#include "game/data/building_tables.h"

namespace plumfall {

class Button;
class Image;
class Text;

class BuildingQuestContainer : public Component {
 public:
  // Shows the quest as open, with nothing connected to its button.
  void Initialize(const DB_BuildingQuest& quest);
  [[nodiscard]] const DB_BuildingQuest& BuildingQuest() const { return buildingQuest_; }
  // The cell has no exit of its own, so it calls back at once.
  void CompleteQuest(const Action& onDone) const { onDone(); }

  Vec2 defaultSize;
  // The body, which is animated while the layout places the cell.
  Handle<GameObject> visual;
  Handle<Button> btnBuilding;
  // Where the hammers land.
  Handle<Image> iconBuilding;
  Handle<Image> iconQuest;
  Handle<Text> txtRequire;
  Handle<Text> txtDes;
  Handle<GameObject> objDone;

 private:
  void OnDisable() override;

  DB_BuildingQuest buildingQuest_;
};

}  // namespace plumfall
