/*
 * Looks up an animal's name and picture in one table indexed by its enum value, and turns the
 * numbers of board files into animals.
 */
#include "game/card_sort/card_sort_types.h"

namespace plumfall {
namespace {

struct Animal {
  std::string_view name;
  std::string_view picture;
};

// Row n belongs to the CardType with value n, so a new animal takes the same position in both.
constexpr std::array<Animal, kCardTypeCount> kAnimals = {{
    {"Dog_Default", "card_sort/dog_default"},
    {"Cat_Default", "card_sort/cat_default"},
    {"Green_Dog", "card_sort/green_dog"},
    {"Blue_Dog", "card_sort/blue_dog"},
    {"Capybara", "card_sort/capybara"},
    {"Purple_Cat", "card_sort/purple_cat"},
    {"Duck", "card_sort/duck"},
    {"Gray_Cat", "card_sort/gray_cat"},
    {"Rabbit", "card_sort/rabbit"},
    {"Turtle", "card_sort/turtle"},
    {"Yellow_Dog", "card_sort/yellow_dog"},
    {"Green_Rabbit", "card_sort/green_rabbit"},
    {"Loopy", "card_sort/loopy"},
    {"Mouse_Budha", "card_sort/mouse_budha"},
    {"Cow", "card_sort/cow"},
}};

}  // namespace

// An enum value outside the table makes at() throw std::out_of_range.
std::string_view CardTypeName(CardType type) { return kAnimals.at(static_cast<size_t>(type)).name; }

std::string_view CardTypePicture(CardType type) { return kAnimals.at(static_cast<size_t>(type)).picture; }

std::optional<CardType> CardTypeFromNumber(int number) {
  // Checked before the cast: 14 gives Cow, while 15 and -1 give nullopt.
  if (number < 0 || number >= kCardTypeCount) return std::nullopt;
  return static_cast<CardType>(number);
}

}  // namespace plumfall
