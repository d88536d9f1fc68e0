#pragma once
// Glyphs on shared textures, each made at about the size at which it is drawn.

#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/render/device/device.h"

namespace plumfall {

class FrameAllowance;

struct CachedGlyph {
  // The texture is null for a blank.
  TextureRegion region;
  // In ems, from the pen position on the baseline.
  Rect bounds;
};

class GlyphCache {
 public:
  GlyphCache(Device& device, const FrameAllowance& allowance) : device_(device), allowance_(allowance) {}

  // Starts afresh when too many pages have filled. Glyphs stay until the next call.
  void BeginFrame();
  // The growth is in ems.
  [[nodiscard]] const CachedGlyph& Get(char32_t character, float pixelsPerEm, float growth);

 private:
  // Glyphs of about one height stand side by side on a shelf of the newest page.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  [[nodiscard]] TextureRegion Place(const Picture& pixels);
  Shelf& ShelfFor(int width, int height);

  Device& device_;
  const FrameAllowance& allowance_;
  // By character and growth, then by size.
  std::unordered_map<uint64_t, std::map<int, CachedGlyph>> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
  size_t pageLimit_ = 0;
  bool wasEmptied_ = true;
};

}  // namespace plumfall
