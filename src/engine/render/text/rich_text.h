#pragma once
// Turns text with colour, size and bold tags into styled characters.

#include <string_view>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace plumfall {

// What is not a known tag stays as text. The glyphs come back without advances or places.
[[nodiscard]] std::vector<TextLayout::Glyph> StyleText(std::string_view text, const TextFormat& format);

}  // namespace plumfall
