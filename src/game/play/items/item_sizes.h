#pragma once
// The sizes of the board items' bodies, in world units: the items are built to them, and the packaged levels are
// checked against them. docs/levels.md lists them.

#include <array>
#include <vector>

#include "base/math.h"
#include "game/data/game_types.h"

namespace plumfall::item_size {

inline constexpr Vec2 kBox{1, 1};
inline constexpr float kRockRadius = 0.55f;
inline constexpr float kBugRadius = 0.42f;

inline constexpr Vec2 kRotatorBar{2.4f, 0.31f};
inline constexpr float kRotatorBarCorner = 0.08f;
// Drawn this wide; its body is a little smaller.
inline constexpr float kRotatorHub = 0.56f;
inline constexpr float kRotatorHubRadius = kRotatorHub / 2 - 0.05f;

inline constexpr Vec2 kMoverPlatform{1.8f, 0.36f};
inline constexpr float kMoverCorner = 0.08f;

// From its bottom, narrow, to its brim, relative to its position.
inline constexpr std::array<Vec2, 4> kCupOutline{{{-0.46f, -0.66f}, {0.46f, -0.66f}, {0.64f, 0.5f}, {-0.64f, 0.5f}}};

// A block of ice is built in a space of its own and scaled into the world: larger round the largest fruits.
inline constexpr Vec2 kIceBlock{6, 6};
inline constexpr float kIceCorner = 0.45f;
inline constexpr float kIceScale = 0.25f;
inline constexpr float kIceLargeScale = 0.43f;
inline constexpr float kIceHugeScale = 0.66f;
// In the block's own space: a frozen bug stands on its floor.
inline constexpr Vec2 kIceBugPlace{0, -1.25f};

// The scale of the block round a fruit of that type; every other piece gets kIceScale.
[[nodiscard]] constexpr float IceScaleFor(DevozType fruit) {
  if (fruit >= DevozType::Size9) return kIceHugeScale;
  return fruit >= DevozType::Size7 ? kIceLargeScale : kIceScale;
}

// A rectangle round its centre with its corners cut off, so that it is no larger than its rounded picture; in order
// round it.
[[nodiscard]] inline std::vector<Vec2> BlockOutline(Vec2 size, float corner) {
  const Vec2 outer = size / 2;
  const Vec2 inner = outer - Vec2{corner, corner};
  return {{inner.x, -outer.y}, {outer.x, -inner.y}, {outer.x, inner.y},   {inner.x, outer.y},
          {-inner.x, outer.y}, {-outer.x, inner.y}, {-outer.x, -inner.y}, {-inner.x, -outer.y}};
}

}  // namespace plumfall::item_size
