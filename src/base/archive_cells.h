#pragma once
// A field of a record as the text of one table cell. A truth value is True or False, an enumeration its name (see
// base/enum_names.h) or number, null the empty text, and a list its items joined with '|'. Nested records and maps
// have no such form: they write as the empty text and do not read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/enum_names.h"
#include "base/saturating.h"
#include "base/text.h"

namespace plumfall {

namespace detail {

template <class T>
concept Nullable = requires(T value) {
  *value;
  value.reset();
};

template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <class T>
concept List = !Map<T> && !std::is_same_v<T, std::string> && requires(T list) {
  list.begin();
};

template <class T>
concept GrowingList = List<T> && requires(T list) {
  list.clear();
};

// What an optional or a pointer holds, made first if it holds nothing.
template <Nullable T>
auto& Filled(T& holder) {
  using Value = std::remove_reference_t<decltype(*holder)>;
  if constexpr (std::is_same_v<T, std::optional<Value>>) {
    if (!holder) holder = Value();
  } else {
    if (!holder) holder = std::make_unique<Value>();
  }
  return *holder;
}

template <class T>
bool AssignIfAny(T& target, std::optional<T> value) {
  if (value) target = std::move(*value);
  return value.has_value();
}

// Also takes a number with a point, rounded to the nearest integer and halves to the even one.
[[nodiscard]] std::optional<int64_t> ParseRoundedLong(std::string_view text);

template <class T>
bool ReadPlainCell(std::string_view text, T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    value = text;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    return AssignIfAny(value, ParseBool(text));
  } else if constexpr (std::is_integral_v<T>) {
    return AssignIfAny(value, Narrow<T>(ParseLong(text)));
  } else if constexpr (std::is_same_v<T, float>) {
    return AssignIfAny(value, ParseFloat(text));
  } else if constexpr (std::is_same_v<T, double>) {
    return AssignIfAny(value, ParseDouble(text));
  } else {
    return false;
  }
}

}  // namespace detail

template <class T>
[[nodiscard]] std::string CellText(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return EnumToText(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return PatternArgument(value).text;
  } else if constexpr (detail::Nullable<T>) {
    return value ? CellText(*value) : std::string();
  } else if constexpr (detail::List<T>) {
    std::vector<std::string> pieces;
    for (const typename T::value_type& item : value) pieces.push_back(CellText(item));
    return Join(pieces, "|");
  } else {
    return {};
  }
}

// False if the text does not convert. A signed integer rounds a fraction. A list is replaced, and its items must be
// texts, truth values or exact numbers.
template <class T>
[[nodiscard]] bool ReadCell(std::string_view text, T& value) {
  if constexpr (std::is_enum_v<T>) {
    return detail::AssignIfAny(value, ParseEnum<T>(text));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    return detail::AssignIfAny(value, Narrow<T>(detail::ParseRoundedLong(text)));
  } else if constexpr (detail::Nullable<T>) {
    return ReadCell(text, detail::Filled(value));
  } else if constexpr (detail::GrowingList<T>) {
    value.clear();
    for (const std::string& piece : Split(text, '|')) {
      typename T::value_type item{};
      if (!detail::ReadPlainCell(piece, item)) return false;
      value.insert(value.end(), std::move(item));
    }
    return true;
  } else {
    return detail::ReadPlainCell(text, value);
  }
}

}  // namespace plumfall
