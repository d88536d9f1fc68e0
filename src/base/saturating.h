#pragma once
// Integer arithmetic and conversions for outside values: they stop at the ends of the type instead of overflowing.

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace plumfall {

// The end of the type on the side of that sign.
template <std::signed_integral T>
[[nodiscard]] constexpr T LimitTowards(bool isNegative) {
  return isNegative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The result has the type of the first operand.
template <std::signed_integral T, std::signed_integral U>
[[nodiscard]] constexpr T SaturatingAdd(T a, U b) {
  T sum{};
  return __builtin_add_overflow(a, b, &sum) ? LimitTowards<T>(b < 0) : sum;
}

template <std::signed_integral T, std::signed_integral U>
[[nodiscard]] constexpr T SaturatingSubtract(T a, U b) {
  T difference{};
  return __builtin_sub_overflow(a, b, &difference) ? LimitTowards<T>(b > 0) : difference;
}

template <std::signed_integral T, std::signed_integral U>
[[nodiscard]] constexpr T SaturatingMultiply(T a, U b) {
  T product{};
  return __builtin_mul_overflow(a, b, &product) ? LimitTowards<T>((a < 0) != (b < 0)) : product;
}

template <std::signed_integral To, std::integral From>
[[nodiscard]] constexpr To SaturatingCast(From value) {
  return std::in_range<To>(value) ? static_cast<To>(value) : LimitTowards<To>(std::cmp_less(value, 0));
}

// Cuts the fraction off. Not-a-number gives 0.
template <std::signed_integral To, std::floating_point From>
[[nodiscard]] constexpr To SaturatingCast(From value) {
  constexpr auto kLowest = static_cast<From>(std::numeric_limits<To>::min());
  if (value != value) return 0;
  return value > kLowest && value < -kLowest ? static_cast<To>(value) : LimitTowards<To>(value < 0);
}

// The value if there is one and the type can hold it.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr std::optional<To> Narrow(std::optional<From> value) {
  return value && std::in_range<To>(*value) ? std::optional(static_cast<To>(*value)) : std::nullopt;
}

}  // namespace plumfall
