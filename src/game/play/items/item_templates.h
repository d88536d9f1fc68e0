#pragma once
// The bodies and looks of the board items. docs/levels.md lists their sizes.

#include "base/math.h"

namespace plumfall {

class BaseItem;
class GameObject;

// The layer of every item and its parts.
inline constexpr int kObjectLayer = 8;

// Makes the item of that id, not yet initialised. Null for an id without a template.
BaseItem* SpawnItem(int id, GameObject* parent, Vec2 position);

// A bug's two pictures in a figure that steps between them, `size` across in the units of its space.
void BuildBugFigure(GameObject& root, int id, float size);

// Registers each item at its definition's asset path.
void RegisterItemTemplates();

}  // namespace plumfall
