/*
 * Lays out a grid of tiles and moves dropped things onto them. A point in the world is turned into
 * a tile by a physics query on the tiles' layer. TileHighlight lights that tile during a drag, and
 * SetObject puts a thing on a tile while keeping it out of the other tiles of the grid.
 */
#include "game/editor/grid_draw.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"
#include "game/editor/edit_board.h"

namespace plumfall {
namespace {

// A tile is drawn a little smaller than its cell, so the cells read as a grid.
constexpr float kTileShare = 0.9f;

}  // namespace

void Tile::Initialize(int tileIndex) {
  index = tileIndex;
  SetHighLight(false);
}

void Tile::SetHighLight(bool status) {
  if (spriteRenderer) spriteRenderer->color = colors[status ? 1 : 0];
}

void Tile::SetObject(GameObject& object) {
  if (obj && obj.Get() != &object) RemovePlaced(*obj);
  // Tiles are siblings under the grid, so a search there finds the one that held the object before
  // the move. A tile without a parent skips it.
  if (const GameObject* grid = Object().Parent()) {
    for (const GameObject* cell : grid->Children()) {
      Tile* other = cell->Get<Tile>();
      if (other && other != this && other->obj.Get() == &object) other->obj = nullptr;
    }
  }
  obj = object;
  object.SetPosition(Object().Position());
}

void GridDraw::DrawGrid() {
  if (size.x <= 0 || size.y <= 0 || !tilePrefab) return;
  // Whole halves, cut toward zero; an even count puts the centre between two tiles.
  const int halfColumns = size.x / 2;
  const int halfRows = size.y / 2;
  // Seven columns run from -3 to 3; six, with the half added, from -2.5 to 2.5.
  const float offsetX = size.x % 2 == 0 ? 0.5f : 0;
  const float offsetY = size.y % 2 == 0 ? 0.5f : 0;
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      auto& tile = Instantiate<Tile>(tilePrefab, &Object(), "tile");
      tile.Initialize(row * size.x + column);
      tile.Object().SetLocalPosition({(static_cast<float>(column - halfColumns) + offsetX) * tileSize,
                                      (static_cast<float>(row - halfRows) + offsetY) * tileSize});
      // Scales the collider too: at a tile size of 1 it spans 0.9, and a point in the 0.1 between
      // neighbours hits no tile.
      tile.Object().SetLocalScale(kTileShare * tileSize);
    }
  }
}

Tile* TileUnder(Vec2 worldPoint) {
  Collider* hit = Physics::OverlapPoint(worldPoint, {.layers = LayerBit(kTileLayer)});
  return hit ? hit->Object().Get<Tile>() : nullptr;
}

Vec2 PointerInWorld() { return ScreenToWorld(Input::PointerPosition()); }

void TileHighlight::Follow(Vec2 worldPoint) {
  // Dims the last tile first; staying on the same tile lights it again.
  Clear();
  tile_ = TileUnder(worldPoint);
  if (tile_) tile_->SetHighLight(true);
}

void TileHighlight::Clear() {
  if (tile_) tile_->SetHighLight(false);
  tile_ = nullptr;
}

}  // namespace plumfall
