/*
 * Cuts, joins, trims, compares, parses and encodes text byte by byte, with no use of the locale.
 * The parsers all end in ParseExactly, which accepts a text only as a whole, and report failure as
 * an empty optional. The trimming functions return views into their argument, so the caller must
 * keep that text alive.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/format.h"

namespace plumfall {
namespace {

// Only ASCII letters change; the bytes of a longer UTF-8 character pass through untouched.
char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Leftover characters and overflow both give nothing: "12x" fails although 12 was read. The base
// is a pack so that it can be left out, as it must be for floating-point numbers.
template <class Number, class... Base>
std::optional<Number> ParseExactly(std::string_view text, Base... base) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars refuses a leading plus, so one is dropped here. "+-5" keeps its plus and fails,
  // where dropping it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<Number> value = ParseExactly<Number>(text);
  // from_chars also reads "inf" and "nan" for floating-point types; these are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator would be found at 0 for ever without shortening the text, so the whole
    // text then counts as one piece.
    const size_t end = separator.empty() ? text.npos : text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    // Tested after the piece is stored, so with Keep "a," gives "a" and "", and an empty text
    // gives one empty piece.
    if (end == text.npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // With nothing but trimmed characters the search gives npos, which substr would throw on; the
  // size gives an empty view instead.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  const size_t last = text.find_last_not_of(characters);
  return text.substr(0, last == text.npos ? 0 : last + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), LowerOf);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), UpperOf);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // The text is cut before anything is put in, so a replacement that contains the searched text is
  // not replaced again.
  return Join(Split(text, from), to);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string ShortestText(float value) { return Format("{}", value); }
std::string ShortestText(double value) { return Format("{}", value); }

std::string GroupThousands(int64_t value, char separator) {
  std::string text = FormatPattern("{0:N0}", value);
  std::ranges::replace(text, ',', separator);
  return text;
}

std::string Ordinal(int64_t rank, std::string_view language, std::string_view number) {
  struct Form {
    std::string_view language, before, after, afterFirst;
  };
  static constexpr Form kForms[] = {
      {"de", "", ".", "."}, {"es", "", "º", "º"}, {"fr", "", "e", "er"}, {"pt", "", "º", "º"}, {"vi", "#", "", ""}};
  // A ready-made number replaces only the digits; the rank still chooses the ending.
  const std::string digits = number.empty() ? std::to_string(rank) : std::string(number);
  if (const auto form = std::ranges::find(kForms, language, &Form::language); form != std::end(kForms))
    return Format("{}{}{}", form->before, digits, rank == 1 ? form->afterFirst : form->after);

  // The last digit chooses, except in the teens: 1st, 11th, 21st, 111th.
  constexpr std::string_view kEndings[] = {"th", "st", "nd", "rd"};
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  const uint64_t magnitude = rank < 0 ? 0 - static_cast<uint64_t>(rank) : static_cast<uint64_t>(rank);
  // For 112, 112 % 100 / 10 is 1, so the ending is "th"; for 22 it is 2, and the last digit gives
  // "nd".
  const uint64_t last = magnitude % 100 / 10 == 1 ? 0 : magnitude % 10;
  return digits + std::string(kEndings[last < std::size(kEndings) ? last : 0]);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Only an ASCII letter differs between its two cases.
    const bool isLetter = LowerOf(c) != UpperOf(c);
    if (isLetter || ContainsText("0123456789-._~", {&c, 1})) {
      encoded += c;
    } else {
      // Without the cast, a byte above 127 could be formatted as a negative number.
      encoded += Format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  constexpr int kHexadecimal = 16;
  std::string decoded;
  while (!text.empty()) {
    const bool mayBeEscape = text[0] == '%' && text.size() >= 3;
    // A malformed or cut-off escape is kept as it stands, one character at a time: "%41%4" gives
    // "A%4".
    const auto byte = mayBeEscape ? ParseExactly<uint8_t>(text.substr(1, 2), kHexadecimal) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text[0];
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

}  // namespace plumfall
