#pragma once
// The main scene's data and flow managers, in the order in which they must be created.

#include "engine/scene/game_object.h"

namespace plumfall {

// Call it inside a scene's template, after the core's managers. It gives the object under which every other manager
// goes: what is added there is created after the player's data and before GameManager starts the game, and
// GameManager::GetManagerComponent finds it.
GameObject& AddGameManagers(GameObject& parent);

}  // namespace plumfall
