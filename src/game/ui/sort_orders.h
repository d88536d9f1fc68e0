#pragma once
// The layers of the game's interface, bottom first, as orders for a nested Canvas. The kit's overlays lie above them
// all.

namespace plumfall {

inline constexpr int kScreenOrder = 0;
inline constexpr int kPopupOrder = 1'000;
// Rewards in flight.
inline constexpr int kFlightOrder = 2'000;
inline constexpr int kTutorialOrder = 3'000;
inline constexpr int kTransitionOrder = 4'000;
inline constexpr int kNoticeOrder = 5'000;
inline constexpr int kTouchEffectOrder = 6'000;

}  // namespace plumfall
