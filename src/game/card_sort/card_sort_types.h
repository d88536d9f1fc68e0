#pragma once
// The animals, obstacles and states of the card-sort mode, and the scene layer that its areas lie on.

#include <array>
#include <optional>
#include <string_view>

namespace plumfall {

// The numbers are those of the board files.
enum class CardType {
  Dog_Default,
  Cat_Default,
  Green_Dog,
  Blue_Dog,
  Capybara,
  Purple_Cat,
  Duck,
  Gray_Cat,
  Rabbit,
  Turtle,
  Yellow_Dog,
  Green_Rabbit,
  Loopy,
  Mouse_Budha,
  Cow,
};
inline constexpr int kCardTypeCount = 15;

// Per-animal counts are keyed by these names.
[[nodiscard]] std::string_view CardTypeName(CardType type);
// The picture of the animal, without its extension: "card_sort/dog_default".
[[nodiscard]] std::string_view CardTypePicture(CardType type);
// Null for a number that names no animal.
[[nodiscard]] std::optional<CardType> CardTypeFromNumber(int number);

enum class TrapType { NONE, BOMB, JAIL, KEY_JAIL, BLIND_BOX };

// The figure of an animal is made from its type, so the type is all that a card hands on of its look.
using SkeletonData = std::optional<CardType>;

// The physics layer whose objects carry the areas that take taps.
inline constexpr int kAreaLayer = 8;

namespace Kennelo {

enum class GameState { PAUSE, PLAY, LOSE, WIN };

}  // namespace Kennelo

}  // namespace plumfall
