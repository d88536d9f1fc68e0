#pragma once
// Shows a level's goals in a list of goal displays, as the editor's screen and its panels do.

#include <functional>
#include <vector>

#include "base/handle.h"
#include "game/data/level_data.h"

namespace plumfall {

class UIRequireDisplay;

// Display i shows goal i and the displays beyond the goals are hidden. Missing displays are made by `make`; without
// it, goals beyond the displays go unshown.
void ShowMissionInfo(std::vector<Handle<UIRequireDisplay>>& displays, const std::vector<MissionRequire>& goals,
                     const std::function<Handle<UIRequireDisplay>()>& make = {});

}  // namespace plumfall
