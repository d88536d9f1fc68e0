#pragma once
// The enumerations that levels, definitions, saves and remote settings share. Their numbers are stored: never reorder.

#include <array>

#include "base/enum_names.h"

namespace plumfall {

// The eleven fruits, smallest first.
enum class DevozType { Size1, Size2, Size3, Size4, Size5, Size6, Size7, Size8, Size9, Size10, Size11 };
inline constexpr int kDevozTypeCount = 11;

// The id of a fruit's definition, and of a goal that asks for it.
[[nodiscard]] constexpr int ItemIdOf(DevozType type) { return static_cast<int>(type) + 1; }

enum class ItemType { Devoz, Object, Ice, Cup, Booster, Avatar };

constexpr auto EnumNames(ItemType) {
  using enum ItemType;
  return std::to_array<EnumName<ItemType>>(
      {{Devoz, "Devoz"}, {Object, "Object"}, {Ice, "Ice"}, {Cup, "Cup"}, {Booster, "Booster"}, {Avatar, "Avatar"}});
}

enum class EBoosterType { BOMB, CLEAR, EVOLUTION, SHAKE, DRAG };
inline constexpr std::array kBoosterTypes = {EBoosterType::BOMB, EBoosterType::CLEAR, EBoosterType::EVOLUTION,
                                             EBoosterType::SHAKE, EBoosterType::DRAG};

constexpr auto EnumNames(EBoosterType) {
  using enum EBoosterType;
  return std::to_array<EnumName<EBoosterType>>(
      {{BOMB, "BOMB"}, {CLEAR, "CLEAR"}, {EVOLUTION, "EVOLUTION"}, {SHAKE, "SHAKE"}, {DRAG, "DRAG"}});
}

// What unlocks at an adventure level. MOVE gates the DRAG booster.
enum class EFeature { BOMB, CLEAR, EVOLUTION, SHAKE, MOVE, TOURNAMENT, CLASSIC_TUTORIAL };

constexpr auto EnumNames(EFeature) {
  using enum EFeature;
  return std::to_array<EnumName<EFeature>>({{BOMB, "BOMB"},
                                            {CLEAR, "CLEAR"},
                                            {EVOLUTION, "EVOLUTION"},
                                            {SHAKE, "SHAKE"},
                                            {MOVE, "MOVE"},
                                            {TOURNAMENT, "TOURNAMENT"},
                                            {CLASSIC_TUTORIAL, "CLASSIC_TUTORIAL"}});
}

enum class EGameState { NONE, RUNNING, PAUSE };

// FRUITSORT is a card-sort level.
enum class EGameMode { CLASSIC, ADVENTURE, RANKING, FRUITSORT };

}  // namespace plumfall
