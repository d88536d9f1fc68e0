#pragma once
// The booster bars of a play screen, and the booster popups.

#include <span>
#include <vector>

#include "base/handle.h"
#include "game/data/game_types.h"

namespace plumfall {

class GameObject;
class UIBoosterPanel;

// Adds the mask, one bar for each position that the remote settings can choose, and the question strip, in that order.
[[nodiscard]] std::vector<Handle<UIBoosterPanel>> BuildBoosterBars(GameObject& screen,
                                                                   std::span<const EBoosterType> types);

void RegisterBoosterPopups();

}  // namespace plumfall
