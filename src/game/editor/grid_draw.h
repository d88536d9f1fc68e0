#pragma once
// The editor's placement grid: tiles over the box onto which fruits and objects are dropped.

#include <array>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace plumfall {

class SpriteRenderer;

// The layer of the tiles, for pointer queries. Placed things lie on the items' layer.
inline constexpr int kTileLayer = 9;

// One cell of the grid.
class Tile : public Component {
 public:
  void Initialize(int tileIndex);
  void SetHighLight(bool status);
  // Moves the object onto this tile. Another live object that the tile held is destroyed; a tile that held this
  // object before forgets it, so a drop there later finds the tile empty.
  void SetObject(GameObject& object);

  // Row times columns plus column; 0 is the bottom-left tile.
  int index = 0;
  Handle<SpriteRenderer> spriteRenderer;
  // Normal, highlighted.
  std::array<Color, 2> colors{kWhite, kWhite};
  Handle<GameObject> obj;
};

struct GridSize {
  int x = 0;
  int y = 0;
};

class GridDraw : public Component {
 public:
  // Adds the tiles as children, centred on this object. Called once; a size of 0 or less gives none.
  void DrawGrid();

  // Columns and rows.
  GridSize size;
  // Between neighbouring tile centres, in this object's units.
  float tileSize = 1;
  Template tilePrefab;
};

// The tile under a point of the world, or null.
[[nodiscard]] Tile* TileUnder(Vec2 worldPoint);
// Where the pointer is, in the world.
[[nodiscard]] Vec2 PointerInWorld();

// The tile under a drag, lit while the drag is over it.
class TileHighlight {
 public:
  void Follow(Vec2 worldPoint);
  void Clear();

 private:
  Handle<Tile> tile_;
};

}  // namespace plumfall
