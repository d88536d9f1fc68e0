#pragma once
// Cutting, searching, parsing and printing of text, the same in every locale. Letter case means ASCII letters.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plumfall {

enum class EmptyPieces { Keep, Drop };

// With empty pieces kept, n separators give n + 1 pieces, so the empty text gives one.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator,
                                             EmptyPieces empty = EmptyPieces::Keep);
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                             EmptyPieces empty = EmptyPieces::Keep);
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// These three return a view into their argument.
[[nodiscard]] std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
[[nodiscard]] std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
[[nodiscard]] std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);
[[nodiscard]] bool ContainsText(std::string_view text, std::string_view part);
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one decimal number in range, with an optional sign and white space around it.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<int64_t> ParseLong(std::string_view text);
// The point is '.', an exponent is allowed, and the value must be finite.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

// The shortest text that reads back as the same value: "0.1", "2", "1e+20".
[[nodiscard]] std::string ShortestText(float value);
[[nodiscard]] std::string ShortestText(double value);
// 1234567 gives "1,234,567".
[[nodiscard]] std::string GroupThousands(int64_t value, char separator = ',');

// A rank as the language writes it: "21st", "111th", "21." in German, "1er" and "2e" in French, "#21" in Vietnamese.
// `number` is the rank as it is to be shown, such as grouped; by default its plain digits. A language code that has no
// rule of its own, as one without a table of texts, writes English, as its texts do.
[[nodiscard]] std::string Ordinal(int64_t rank, std::string_view language, std::string_view number = {});

// A text or a number on its way into a pattern.
struct PatternArgument {
  template <class T>
  PatternArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      text = value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
      text = ShortestText(value);
      isNumber = true;
    } else if constexpr (std::is_integral_v<T>) {
      text = std::to_string(value);
      isNumber = true;
    } else {
      text = value;
    }
  }

  std::string text;
  bool isNumber = false;
};

[[nodiscard]] std::string FormatPatternWith(std::string_view pattern, std::span<const PatternArgument> arguments);

// Fills a pattern that is only known at run time, such as a line of a language table; for the others use Format.
// "{0}" is the first argument and "{{" a brace. A number takes a style: "{0:00000}" and "{0:D5}" pad with zeros,
// "{0:0.0#}" and "{0:F2}" set the decimals, "{0:N0}" and "{0:#,##0}" group thousands; halves round away from zero.
// A placeholder that is malformed or has no argument stays as it is.
template <class... Args>
[[nodiscard]] std::string FormatPattern(std::string_view pattern, const Args&... args) {
  const std::initializer_list<PatternArgument> arguments{PatternArgument(args)...};
  return FormatPatternWith(pattern, arguments);
}

// Escapes every byte but letters, digits and "-._~", for a value inside an address.
[[nodiscard]] std::string PercentEncode(std::string_view text);
// A '%' that two hexadecimal digits do not follow stays as it is.
[[nodiscard]] std::string PercentDecode(std::string_view text);

}  // namespace plumfall
