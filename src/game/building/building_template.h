#pragma once
// The building game's popups, and the parts of it that the main menu carries.

#include "engine/scene/game_object.h"

namespace plumfall {

class UIBuilding;
class UIStory;

// The popups and the chapters' scenes.
void RegisterBuildingTemplates();

// The widget fills the page, and its button, 280 by 230, is a child of `buttonParent`. The caller sets targetGift.
UIBuilding& AddBuildingWidget(GameObject& page, GameObject& buttonParent);

// The chapter list fills `listArea`; a viewed chapter covers `page` and all else of the screen. The caller sets
// menuTaskBar.
UIStory& AddStoryList(GameObject& page, GameObject& listArea);

// A VisualFlyStarBuiding that starts from its root. The caller sets endPosition and targetFly.
void BuildFlyingStar(GameObject& root);

}  // namespace plumfall
