#pragma once
// Where the booster bar stands, for the screens that show it and the camera that leaves room for it.

#include <array>

#include "base/math.h"
#include "game/data/remote_settings.h"

namespace plumfall {

// Canvas units from the bottom edge to the middle of each bar, and from there to where the board may begin.
inline constexpr std::array kBoosterBarHeights = {230.0f, 115.0f};
inline constexpr float kBoosterBarClearance = 98;

// The bar that the remote settings choose.
[[nodiscard]] inline size_t BoosterBarIndex() {
  return static_cast<size_t>(PositiveModulo(RemoteSettings::CF_BoosterPosition(), kBoosterBarHeights.size()));
}

}  // namespace plumfall
