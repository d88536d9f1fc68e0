#pragma once
// The bursts of the board items, and the chain's key.

#include "engine/scene/templates.h"

namespace plumfall {

class Sprite;

// Shards of that picture in a cloud of dust.
[[nodiscard]] Template DebrisEffect(std::string picture);
void BuildStarBurst(GameObject& root);
void BuildDustPuff(GameObject& root);
// The bubbles of a merge under water.
void BuildBubbleBlast(GameObject& root);
// The bomb's explosion with a splash of juice, under an FxBomb.
void BuildFruitBombEffect(GameObject& root);
// A key with the fruit that earned it.
void BuildKey(GameObject& root, const Sprite& fruit);

}  // namespace plumfall
