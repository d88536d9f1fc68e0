#pragma once
// What the bar, the popups and the board all know about a booster type.

#include <string>

#include "core/resources/data_resource.h"
#include "game/data/game_types.h"

namespace plumfall {

// It waits for the player to pick a fruit.
[[nodiscard]] constexpr bool NeedsTarget(EBoosterType type) {
  return type != EBoosterType::CLEAR && type != EBoosterType::SHAKE;
}

[[nodiscard]] DataResource OneBooster(EBoosterType type);
[[nodiscard]] Sprite BoosterIcon(EBoosterType type);
// In the player's language.
[[nodiscard]] std::string BoosterName(EBoosterType type);
[[nodiscard]] std::string BoosterDescription(EBoosterType type);

}  // namespace plumfall
