#pragma once
// Names for an enumeration that counts from 0 and is only ever written. One that is read too uses base/enum_names.h.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace plumfall {

// The name at the value's place in the list, or its number if the list has none.
template <class Enum>
[[nodiscard]] std::string NameInList(Enum value, std::span<const std::string_view> names) {
  const auto place = static_cast<size_t>(value);
  return place < names.size() ? std::string(names[place]) : std::to_string(static_cast<int>(value));
}

}  // namespace plumfall
