#pragma once
// The numbers by which levels, goals and definitions name the board items. They are stored: never renumber.

namespace plumfall::item_id {

inline constexpr int kBox = 1;
inline constexpr int kRock = 2;
inline constexpr int kRotator = 3;
inline constexpr int kIce = 4;
inline constexpr int kCup = 5;
inline constexpr int kLadybird = 6;
inline constexpr int kBee = 7;
inline constexpr int kChain = 8;
inline constexpr int kLayeredBox = 9;
inline constexpr int kMover = 10;

[[nodiscard]] constexpr bool IsBug(int id) { return id == kLadybird || id == kBee; }

}  // namespace plumfall::item_id
