#pragma once
// Names of an enumeration's members, for the few that tables, logs or peers spell out. Declare them beside it:
//   constexpr auto EnumNames(Season) {
//     return std::to_array<EnumName<Season>>({{Season::Summer, "Summer"}, {Season::Winter, "Winter"}});
//   }

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/saturating.h"
#include "base/text.h"

namespace plumfall {

template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumNames(value);
};

// The member's name, or its number if it has none.
template <class Enum>
[[nodiscard]] std::string EnumToText(Enum value) {
  if constexpr (NamedEnum<Enum>) {
    for (const EnumName<Enum>& member : EnumNames(value)) {
      if (member.value == value) return std::string(member.name);
    }
  }
  return std::to_string(static_cast<int64_t>(value));
}

// Reads a member's name, letter case included, or any number of the underlying type.
template <class Enum>
[[nodiscard]] std::optional<Enum> ParseEnum(std::string_view text) {
  if constexpr (NamedEnum<Enum>) {
    for (const EnumName<Enum>& member : EnumNames(Enum{})) {
      if (member.name == Trim(text)) return member.value;
    }
  }
  const auto number = Narrow<std::underlying_type_t<Enum>>(ParseLong(text));
  return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

}  // namespace plumfall
