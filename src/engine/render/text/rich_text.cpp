/*
 * Walks the text once, splitting it into tags and runs of plain characters. Each recognised tag
 * changes a stack of open colours, sizes or bolds, and each character is stamped with what is on
 * top of those stacks at that point. The stacks are independent, so tags of different kinds may
 * overlap without nesting properly.
 */
#include "engine/render/text/rich_text.h"

#include <charconv>
#include <optional>

#include "base/text.h"
#include "base/unicode.h"

namespace plumfall {
namespace {

constexpr float kLargestFontSize = 1000;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff}, {"grey", 0x808080}, {"red", 0xff0000},    {"orange", 0xffa500},
    {"yellow", 0xffff00}, {"green", 0x008000}, {"blue", 0x0000ff}, {"purple", 0x800080},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::FromHex(rgb);
  }
  const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
  if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12x456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // For "#ff000080" the upper 24 bits give the colour ff0000 and the low byte gives an alpha of
  // 128 / 255, about 0.5.
  return hasAlpha ? Color::FromHex(value >> 8, static_cast<float>(value & 0xff) / 255) : Color::FromHex(value);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
  const bool isPercent = text.ends_with('%');
  if (isPercent) text.remove_suffix(1);
  const float value = ParseFloat(text).value_or(0);
  // Phrased as a negation so that a NaN is refused along with zero, negative and unreadable sizes.
  if (!(value > 0)) return std::nullopt;
  // A percentage is of the base size, not of the enclosing tag's: with a base of 48, "150%" gives
  // 72 at any depth.
  return std::min(isPercent ? baseSize * value / 100 : value, kLargestFontSize);
}

// The tags that are open at a point of the text.
class OpenTags {
 public:
  explicit OpenTags(float baseSize) : baseSize_(baseSize) {}

  // Takes what stands between the angle brackets. False when that is no tag.
  bool Apply(std::string_view tag) {
    const size_t equals = std::min(tag.find('='), tag.size());
    const std::string_view name = tag.substr(0, equals);
    // Without an equals sign the start would lie past the end, where substr throws; the clamp
    // gives an empty value instead.
    std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    // A value that cannot be parsed makes Apply answer false, so the whole tag shows as text.
    if (name == "color") return Open(colors_, ParseColor(value));
    if (name == "size") return Open(sizes_, ParseSize(value, baseSize_));
    if (tag == "b") return Open(bolds_, std::optional(true));
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "/b") return Close(bolds_);
    return false;
  }

  [[nodiscard]] TextLayout::Glyph Style(char32_t character) const {
    return {.character = character,
            .fontSize = sizes_.empty() ? baseSize_ : sizes_.back(),
            .bold = !bolds_.empty(),
            .hasColor = !colors_.empty(),
            .color = colors_.empty() ? kWhite : colors_.back()};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is still swallowed rather than shown.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  float baseSize_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<bool> bolds_;
};

}  // namespace

std::vector<TextLayout::Glyph> StyleText(std::string_view text, const TextFormat& format) {
  std::vector<TextLayout::Glyph> glyphs;
  OpenTags tags(format.fontSize);
  while (!text.empty()) {
    if (format.richText && text.front() == '<') {
      const size_t closing = text.find('>');
      if (closing != std::string_view::npos && tags.Apply(text.substr(1, closing - 1))) {
        text.remove_prefix(closing + 1);
        continue;
      }
    }
    // Searching from 1 lets a '<' that was refused as a tag go out as text, and ensures that each
    // pass consumes at least one byte.
    const std::string_view run = text.substr(0, text.find('<', 1));
    for (const char32_t character : DecodeUtf8(run)) glyphs.push_back(tags.Style(character));
    text.remove_prefix(run.size());
  }
  return glyphs;
}

}  // namespace plumfall
