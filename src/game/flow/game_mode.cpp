#include "game/flow/game_mode.h"

namespace plumfall {

Rect GameMode::GetBoundsMap() const { return Rect::Around(Object().Position() + center, mapSize); }

}  // namespace plumfall
