#pragma once
// The sorting orders of a merge board, from the back to the front.

namespace plumfall::draw_order {

inline constexpr int kBackdrop = -100;
inline constexpr int kGlass = -20;
inline constexpr int kRail = -15;
inline constexpr int kAimLine = -10;
inline constexpr int kWalls = -5;
inline constexpr int kBehindFruit = -4;
// An item's own layers take the two orders above this one.
inline constexpr int kItem = -3;
inline constexpr int kFruit = 0;
inline constexpr int kBug = 3;
inline constexpr int kCaughtFruit = 4;
inline constexpr int kCupFront = 5;
inline constexpr int kIce = 6;
inline constexpr int kWater = 8;
inline constexpr int kHighlight = 10;
inline constexpr int kLoseLine = 15;
inline constexpr int kDropper = 20;
inline constexpr int kEffect = 30;

}  // namespace plumfall::draw_order
