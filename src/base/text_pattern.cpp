// FormatPattern of base/text.h. Numbers are styled as decimal text, so that long integers stay exact and a float
// rounds as it prints.

#include <algorithm>

#include "base/text.h"

namespace plumfall {
namespace {

// A larger count makes a letter style invalid, which bounds the padding it can ask for.
constexpr int kMaxStyleDigits = 99;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

// Decimals are rounded to maxDecimals, then trailing zeros are dropped down to minDecimals. With
// no minimum of whole digits, as from "#.##", 0.5 prints as ".5".
struct NumberStyle {
  size_t minWholeDigits = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = 0;
  bool isGrouped = false;
};

// A letter and a count: "D5", "F2", "N0".
std::optional<NumberStyle> ParseLetterStyle(std::string_view text) {
  const std::string letter = ToUpper(text.substr(0, 1));
  // A bare "D" means one digit and a bare "F" or "N" two decimals. A count that does not parse
  // becomes -1, which the range check turns away.
  const int count = text.size() > 1 ? ParseInt(text.substr(1)).value_or(-1) : letter == "D" ? 1 : kDefaultDecimals;
  if (count < 0 || count > kMaxStyleDigits) return std::nullopt;
  const auto digits = static_cast<size_t>(count);
  if (letter == "D") return NumberStyle{.minWholeDigits = digits};
  if (letter == "F" || letter == "N") return NumberStyle{1, digits, digits, letter == "N"};
  return std::nullopt;
}

std::optional<NumberStyle> ParseStyle(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0#,.") != text.npos) return ParseLetterStyle(text);
  const std::string_view whole = text.substr(0, text.find('.'));
  // Both '0' and '#' raise the maximum, but only '0' the minimum: "0.0#" gives at least one
  // decimal and at most two.
  const std::string_view decimals = TrimStart(text.substr(whole.size()), ".");
  const auto zerosIn = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
  return NumberStyle{zerosIn(whole), zerosIn(decimals), decimals.size(), ContainsText(whole, ",")};
}

// The digits of a number without its sign, point and exponent.
struct Digits {
  explicit Digits(std::string_view number) {
    const size_t exponentAt = std::min(number.find('e'), number.size());
    const int exponent = ParseInt(TrimStart(number.substr(exponentAt), "e")).value_or(0);
    const std::string_view mantissa = TrimStart(number.substr(0, exponentAt), "-");
    // The exponent only moves the point. "1.5e-05" has its point at 1 - 5 = -4, so four more zeros
    // go in front and `all` becomes "0000015" with one whole digit.
    const int point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size())) + exponent;
    // One spare zero in front takes the carry of rounding.
    all = std::string(static_cast<size_t>(1 + std::max(-point, 0)), '0') + ReplaceAll(mantissa, ".", "");
    // This may exceed the length of `all`, as for "1e+20"; Round fills the gap, so it must run
    // before the digits are cut at this index.
    wholeCount = static_cast<size_t>(1 + std::max(point, 0));
  }

  void Round(size_t decimals) {
    size_t end = wholeCount + decimals;
    const bool roundsUp = end < all.size() && all[end] >= '5';
    // Cuts surplus digits or pads missing ones, so that `all` ends exactly at the last decimal
    // wanted.
    all.resize(end, '0');
    if (!roundsUp) return;
    while (all[--end] == '9') all[end] = '0';
    ++all[end];
  }

  std::string all;
  size_t wholeCount;
};

std::string ApplyStyle(std::string_view number, const NumberStyle& style) {
  Digits digits(number);
  digits.Round(style.maxDecimals);

  const std::string_view all = digits.all;
  std::string whole(TrimStart(all.substr(0, digits.wholeCount), "0"));
  std::string decimals(TrimEnd(all.substr(digits.wholeCount), "0"));
  // A value that rounds to zero loses its sign: -0.004 with two decimals prints "0.00".
  const bool isNegative = number.starts_with('-') && !(whole.empty() && decimals.empty());

  if (whole.size() < style.minWholeDigits) whole.insert(0, style.minWholeDigits - whole.size(), '0');
  if (decimals.size() < style.minDecimals) decimals.resize(style.minDecimals, '0');
  // Works from the right, so that an insertion does not shift the places still to come: "1234567",
  // "1234,567", "1,234,567".
  for (size_t end = whole.size(); style.isGrouped && end > kGroupSize;) whole.insert(end -= kGroupSize, 1, ',');
  return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

// The placeholder comes without its braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const PatternArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;

  const PatternArgument& argument = arguments[static_cast<size_t>(index)];
  // ParseDouble turns away infinity and NaN, whose text has no digits to style.
  if (colon == placeholder.npos || !argument.isNumber || !ParseDouble(argument.text)) return argument.text;
  const std::optional<NumberStyle> style = ParseStyle(placeholder.substr(colon + 1));
  return style ? ApplyStyle(argument.text, *style) : argument.text;
}

}  // namespace

std::string FormatPatternWith(std::string_view pattern, std::span<const PatternArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const bool isDoubledBrace = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = pattern[0] == '{' && !isDoubledBrace ? pattern.find('}') : pattern.npos;
    // The filled text goes to the output and is not scanned again, so braces inside an argument
    // stay plain text.
    if (const auto filled = close == pattern.npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      // After a failed placeholder only its brace is copied, so a later one can still be filled:
      // "{a{0}" with 5 gives "{a5".
      text += pattern[0];
      pattern.remove_prefix(isDoubledBrace ? 2 : 1);
    }
  }
  return text;
}

}  // namespace plumfall
