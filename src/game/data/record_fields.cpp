/*
 * Converts single record fields between their stored text and their form in memory. A reading and
 * a writing archive share the same calls, and ColorField hands the text that it has read to
 * ParseColor.
 */
#include "game/data/record_fields.h"

#include <charconv>
#include <cmath>

namespace plumfall {

void NullableField(Archive& a, std::string_view name, std::string& text) {
  // Reading takes the ordinary path whatever the text holds now; only the writing of an empty text
  // goes on to the null below.
  if (a.IsReading() || !text.empty()) return a.Field(name, text);
  Json null;
  a.Field(name, null);
}

void ColorField(Archive& a, std::string_view name, Color& color) {
  // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as 80.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  std::string text = Format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  a.Field(name, text);
  if (a.IsReading()) color = ParseColor(text);
}

Color ParseColor(std::string_view text) {
  const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
  const bool hasForm = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#rrggbb").size());
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The parse must reach the end of the text, so "#12g456" fails at the g. Eight hex digits just
  // fill the 32 bits, so a text of valid length cannot overflow.
  if (!hasForm || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    LogError("\"{}\" is not a colour", text);
    return kWhite;
  }
  // With alpha, the lowest byte is split off: "#ff800080" gives the colour ff8000 and an alpha of
  // 128 / 255, about 0.5.
  return hasAlpha ? Color::FromHex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::FromHex(bits);
}

}  // namespace plumfall
