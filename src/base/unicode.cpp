/*
 * Converts between UTF-8, code points and UTF-16. Reading UTF-8 goes through TakeCharacter, which
 * shortens the caller's view by what it consumed, so the loops here run until the view is empty.
 * Writing UTF-8 goes through AppendCharacter. Between them they replace whatever is no valid
 * character, so the functions built on them need no checks of their own for that.
 */
#include "base/unicode.h"

#include <array>

namespace plumfall {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xd800;
constexpr char32_t kFirstLowSurrogate = 0xdc00;
constexpr char32_t kLastSurrogate = 0xdfff;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10ffff;
constexpr int kBitsPerSurrogate = 10;
constexpr int kBitsPerTail = 6;

// Both by the number of bytes that follow the first.
constexpr std::array<char32_t, 4> kLowestCharacter{0, 0x80, 0x800, kFirstPaired};
// Serves both as the bits of a first byte and as the threshold that tells how many bytes follow
// it.
constexpr std::array<char32_t, 4> kLeadMarker{0, 0xc0, 0xe0, 0xf0};

bool IsCharacter(char32_t code) {
  return code <= kLastCharacter && (code < kFirstHighSurrogate || code > kLastSurrogate);
}

// The index of the last entry that the value reaches.
size_t TailCount(const std::array<char32_t, 4>& thresholds, char32_t value) {
  // The search goes down from the top and ends at the latest at entry 0, whose threshold is 0.
  size_t count = thresholds.size() - 1;
  while (value < thresholds[count]) --count;
  return count;
}

size_t UnitCount(char32_t character) { return character >= kFirstPaired ? 2 : 1; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  // Without the unsigned cast, a byte from 0x80 up could turn negative and widen to a huge value.
  const char32_t lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  if (lead < kLowestCharacter[1]) return lead;

  const size_t tails = TailCount(kLeadMarker, lead);
  // A stray continuation byte counts as having no tails. On each failure only the first byte has
  // been removed, so reading resumes at the very next byte.
  if (tails == 0 || tails > text.size()) return kReplacementCharacter;
  // E2 82 AC starts as 0xe2 - 0xe0 = 2, becomes 0x82 with the second byte and 0x20ac with the
  // third.
  char32_t character = lead - kLeadMarker[tails];
  for (const char tail : text.substr(0, tails)) {
    if ((tail & 0xc0) != 0x80) return kReplacementCharacter;
    character = character << kBitsPerTail | (tail & 0x3f);
  }
  // Turns away encodings longer than needed, such as C0 AF for '/', as well as surrogates and
  // values past U+10FFFF. First bytes from 0xf8 up also end here, as their surplus bits make the
  // value too large.
  if (character < kLowestCharacter[tails] || !IsCharacter(character)) return kReplacementCharacter;
  text.remove_prefix(tails);
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  size_t tails = TailCount(kLowestCharacter, character);
  text += static_cast<char>(kLeadMarker[tails] | character >> (tails * kBitsPerTail));
  while (tails-- > 0) text += static_cast<char>(0x80 | (character >> (tails * kBitsPerTail) & 0x3f));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendCharacter(text, character);
  return text;
}

size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, size_t count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (UnitCount(character) == 1) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 less 0x10000 is 0xf600, whose upper bits 0x3d give 0xd83d and whose lower ten bits
      // 0x200 give 0xde00. The low half can skip the subtraction, since 0x10000 has none of those
      // bits.
      units += static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstPaired) >> kBitsPerSurrogate));
      units += static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3ff));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  // Each half of the surrogates spans 1024 units, so comparing the bits above the lowest ten is a
  // full range test. An index past the end is in neither.
  const auto isIn = [units](size_t index, char32_t first) {
    return index < units.size() && units[index] >> kBitsPerSurrogate == static_cast<int>(first >> kBitsPerSurrogate);
  };
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (isIn(i, kFirstHighSurrogate) && isIn(i + 1, kFirstLowSurrogate)) {
      character = kFirstPaired + ((character - kFirstHighSurrogate) << kBitsPerSurrogate);
      character += units[++i] - kFirstLowSurrogate;
    }
    // An unpaired surrogate arrives here unchanged, and AppendCharacter replaces it.
    AppendCharacter(text, character);
  }
  return text;
}

size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::string FirstUtf16Units(std::string_view text, size_t count) {
  std::string first;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // Tested before the subtraction, as the unsigned count would wrap. The first character that
    // does not fit ends the text, even if a shorter one follows.
    if (UnitCount(character) > count) break;
    count -= UnitCount(character);
    AppendCharacter(first, character);
  }
  return first;
}

std::string ToUtf16Bytes(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
  std::u16string units;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
  }
  // An odd byte at the end is half a unit and reads as one replacement character.
  if (!bytes.empty()) units += static_cast<char16_t>(kReplacementCharacter);
  return FromUtf16(units);
}

}  // namespace plumfall
