#pragma once
// Which offer pack, if any, the menu puts before the player.

#include <functional>
#include <optional>
#include <span>

#include "game/data/pack_types.h"

namespace plumfall {

// `configuredIndex` is the remote choice for exactly this level and counts from 1 up; without one, every fifth level
// offers from `defaultIndex`. The search goes on round the list until a pack can be offered.
[[nodiscard]] std::optional<PackType> ChooseMenuOffer(std::span<const PackType> packTypes, int level,
                                                      int configuredIndex, int defaultIndex,
                                                      const std::function<bool(PackType)>& canOffer);

}  // namespace plumfall
