#pragma once
// The level editor's screen, its panels and palettes, and the grid that it lays over the board.

#include <memory>
#include <vector>

namespace plumfall {

class AdventureMode;
class GridDraw;
struct ItemObjectSO;

void RegisterEditorTemplates();

// What the palettes offer, in the order of the item database: every fruit and item but the ice block, which the ice
// tool makes around a thing.
[[nodiscard]] std::vector<std::shared_ptr<const ItemObjectSO>> EditorPalette();

// Lays the grid over the mode's box, as a child of the mode, and leaves room round the box for the editor's bars.
GridDraw& AddEditorGrid(AdventureMode& mode);

}  // namespace plumfall
