#pragma once
// The interface's objects in the main scene, and its templates.

#include "engine/scene/game_object.h"

namespace plumfall {

// The manager, its canvas and the layers on it. It comes after the cameras and before the game's managers.
void BuildUIManager(GameObject& root);

// The popups that belong to no one feature.
void RegisterSharedPopups();

}  // namespace plumfall
