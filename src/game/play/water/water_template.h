#pragma once
// The water that fills the lower part of the box.

namespace plumfall {

class GameObject;

// The world height of the surface at rest.
inline constexpr float kWaterLevel = -1.4f;

// Its root belongs at the origin of the board.
void BuildWater(GameObject& root);

}  // namespace plumfall
