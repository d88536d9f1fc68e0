#pragma once
// The eleven fruits: their sizes, bodies and faces.

#include "game/data/game_types.h"

namespace plumfall {

class Devoz;
class GameObject;

// In world units.
[[nodiscard]] float DevozRadius(DevozType type);

// Gives a body and a look to a fruit component that has just been added, which may be of a derived class.
void BuildDevoz(Devoz& fruit, DevozType type);

// Registers each fruit at its definition's asset path.
void RegisterDevozTemplates();

}  // namespace plumfall
