#pragma once
// The scenery and the collaborators of a merge mode: backdrop, box, dropper, aim line and lose line.

#include "engine/scene/game_object.h"

namespace plumfall {

class BoosterHandler;
class MergeMode;

// In world units, about x = 0.
struct BoardLayout {
  float width = 7;
  float floor = -3.38f;
  float loseLine = 3.7f;
  // Where the top of the held fruit hangs.
  float ySpawnPos = 5.25f;
};

// What the box's picture covers of the world.
[[nodiscard]] Rect BoxRect(const BoardLayout& layout = {});
// The walls, which share one kinematic body, with the glass and the box in front of them. Gives the walls' object.
GameObject& BuildBox(GameObject& root, const BoardLayout& layout = {});

// For the template of a mode, once it has added the mode and its booster handler to its root:
//   BuildMergeBoard(root.Add<ClassicMode>(), root.Add<BoosterHandler>());
void BuildMergeBoard(MergeMode& mode, BoosterHandler& boosters, const BoardLayout& layout = {});

// Shows the backdrop and the box of a theme. An unknown number changes nothing.
void InstallBackGround(const MergeMode& mode, int theme);

}  // namespace plumfall
