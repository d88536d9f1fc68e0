#pragma once
// Puts what a level's record describes on the board.

#include "base/handle.h"

namespace plumfall {

class AdventureMode;
class ChainMission;
struct LevelData;

// Items, cups, movers, fruits, the chain and the water, in that order. A record that names nothing known is skipped.
// Gives the chain, if there is one.
Handle<ChainMission> PlaceLevel(const LevelData& level, AdventureMode& mode);

}  // namespace plumfall
