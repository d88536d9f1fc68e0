#include "kit/language/letter_case.h"

namespace plumfall {
namespace {

// Capitals from first to last, each with its small letter that far behind it. At a distance of 1 the two alternate.
struct Capitals {
  [[nodiscard]] bool Holds(char32_t letter) const {
    return letter >= first && letter <= last && (distance != 1 || (letter - first) % 2 == 0);
  }

  char32_t first;
  char32_t last;
  char32_t distance;
};

constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32}, {U'Ā', U'Į', 1}, {U'Ĳ', U'Ķ', 1},
    {U'Ĺ', U'Ň', 1},  {U'Ŋ', U'Ŷ', 1},  {U'Ź', U'Ž', 1},  {U'Ơ', U'Ơ', 1}, {U'Ư', U'Ư', 1},
    {U'Ạ', U'Ỹ', 1},  {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32},
};

}  // namespace

char32_t UpperCaseOf(char32_t letter) {
  for (const Capitals& range : kCapitals) {
    if (range.Holds(letter - range.distance)) return letter - range.distance;
  }
  return letter;
}

char32_t LowerCaseOf(char32_t letter) {
  for (const Capitals& range : kCapitals) {
    if (range.Holds(letter)) return letter + range.distance;
  }
  return letter;
}

}  // namespace plumfall
