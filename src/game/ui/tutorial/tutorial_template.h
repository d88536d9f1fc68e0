#pragma once
// The tutorial's overlay and help pages.

#include "engine/scene/game_object.h"

namespace plumfall {

// On a layer of the canvas.
void BuildUITutorial(GameObject& root);

void RegisterTutorialPopups();

}  // namespace plumfall
