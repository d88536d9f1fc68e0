/*
 * Fills a quest cell from its table row and brings it back to the open state, whatever it showed
 * before.
 */
#include "game/building/building_quest_container.h"

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

void BuildingQuestContainer::Initialize(const DB_BuildingQuest& quest) {
  buildingQuest_ = quest;
  iconQuest->sprite = quest.icon;
  txtRequire->text = Format("x{}", quest.require);
  txtDes->text = Localised(quest.description);
  Object().SetSize(defaultSize);
  Object().SetActive(true);
  visual->SetLocalScale(1);
  objDone->SetActive(false);
  btnBuilding->Object().SetActive(true);
  // Without this a reused cell would keep the listeners of its previous quest.
  btnBuilding->onClick.Clear();
}

void BuildingQuestContainer::OnDisable() {
  KillTweens(this);
  // Run to their end, so that the button is not left half-way through one.
  KillTweens(btnBuilding, KillMode::Complete);
}

}  // namespace plumfall
