#pragma once
// The figure of a card-sort animal, in the world or in the interface. Its skins are the fifteen animals; its clips
// "Idle", "Idle2" (picked up, eager), "Jump" (leaving) and "Attack" (cheering) suit them all.

#include "engine/render/camera.h"
#include "game/card_sort/card_sort_types.h"

namespace plumfall {

class Figure;
class GameObject;

// `size` is the picture's side in the space's units.
Figure& BuildAnimalFigure(GameObject& root, CardType type, Space space, float size);
// Dresses the figure as that animal; nothing for absent data.
void DressAnimal(Figure& figure, const SkeletonData& data);

}  // namespace plumfall
