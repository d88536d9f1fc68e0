/*
 * Finds a sprite's file, reads its measures, and later draws it at a chosen scale. Load notes the
 * size, borders and side but does not keep the bytes; Rasterize reads the file again each time, or
 * resizes the picture held by a source that has no file. What Rasterize returns has at least one
 * pixel, even when drawing fails.
 */
#include "engine/assets/sprite_source.h"

#include <charconv>

#include "base/log.h"
#include "engine/assets/assets.h"

namespace plumfall {
namespace {

// The value of an attribute of the document's root element, empty when it has none.
std::string_view RootAttribute(std::string_view document, std::string_view attribute) {
  // With no svg tag this takes the empty end of the document, where substr would otherwise throw.
  std::string_view root = document.substr(std::min(document.find("<svg"), document.size()));
  root = root.substr(0, root.find('>'));
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = Format(" {}=\"", attribute);
  const size_t found = root.find(opening);
  if (found == std::string_view::npos) return {};
  const std::string_view value = root.substr(found + opening.size());
  return value.substr(0, value.find('"'));
}

// The numbers in an attribute of the document's root element.
std::vector<float> RootNumbers(std::string_view document, std::string_view attribute) {
  const std::string_view value = RootAttribute(document, attribute);
  std::vector<float> numbers;
  const char* end = value.data() + value.size();
  // Reads numbers parted by single spaces and stops at anything else: "640px" gives 640.
  for (const char* next = value.data(); next < end;) {
    float number = 0;
    const auto [stop, error] = std::from_chars(next, end, number);
    if (error != std::errc{}) break;
    numbers.push_back(number);
    if (stop == end || *stop != ' ') break;
    next = stop + 1;
  }
  return numbers;
}

void ReadSvgHead(std::string_view document, SpriteSource& source) {
  const std::vector<float> width = RootNumbers(document, "width");
  const std::vector<float> height = RootNumbers(document, "height");
  const std::vector<float> slice = RootNumbers(document, "data-slice");
  source.isVector = true;
  if (!width.empty() && !height.empty()) source.size = {width[0], height[0]};
  // Borders need all four numbers, in the order left, top, right, bottom.
  if (slice.size() == 4) source.borders = {slice[0], slice[1], slice[2], slice[3]};
  source.side = RootAttribute(document, "data-side");
}

}  // namespace

std::shared_ptr<const SpriteSource> SpriteSource::Load(std::string_view name) {
  auto source = std::make_shared<SpriteSource>();
  source->name = name;
  // "Flags/us" is looked for as sprites/Flags/us.svg and then as Flags/us.png.
  for (const std::string& asset : {Format("sprites/{}.svg", name), Format("{}.png", name)}) {
    const std::optional<std::string> bytes = Assets::Find(asset);
    if (!bytes) continue;
    source->asset = asset;
    if (asset.ends_with(".svg")) {
      ReadSvgHead(*bytes, *source);
      source->documentBytes = bytes->size();
    } else if (const std::optional<PictureSize> bitmap = Picture::SizeOf(*bytes)) {
      source->size = {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    }
    // Rasterize and AlphaAt divide by the size, so a source without one is not returned.
    if (source->size.x > 0 && source->size.y > 0) return source;
  }
  return nullptr;
}

SpritePixels SpriteSource::Rasterize(float scale) const {
  const auto pixelsFor = [&](float units) {
    // Bitmaps are not enlarged: at scale 2, 64 units stay 64 pixels, while an SVG gets 128.
    return std::max(1, static_cast<int>(std::lround(units * (isVector ? scale : std::min(scale, 1.0f)))));
  };
  const int width = pixelsFor(size.x);
  SpritePixels pixels;
  if (asset.empty()) {
    pixels.picture = picture.Resized(width, pixelsFor(size.y));
  } else if (!isVector) {
    if (const auto bitmap = Picture::Decode(Assets::Read(asset))) {
      pixels.picture = bitmap->Resized(width, pixelsFor(size.y));
    }
  } else if (auto drawn = Picture::FromSvg(Assets::Read(asset), width)) {
    pixels.picture = std::move(*drawn);
    // The extent is the share of the picture that the sprite covers. For 100 by 33 units drawn 50
    // wide, that is 16.5 rows; in a picture of 17 rows it comes to about 0.97.
    pixels.extent = {static_cast<float>(width) / pixels.picture.Width(),
                     std::min(1.0f, size.y * width / size.x / pixels.picture.Height())};
  }

  if (pixels.picture.IsEmpty()) {
    LogError("The sprite \"{}\" cannot be drawn", name);
    return {Picture(1, 1)};
  }
  // This has to follow the resizing, which leaves fully transparent pixels black.
  pixels.picture.BleedEdges();
  return pixels;
}

}  // namespace plumfall
