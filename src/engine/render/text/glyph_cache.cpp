/*
 * Packs rasterized glyphs into square texture pages and finds them again by character, growth and
 * size. A miss in Get goes through Fonts for the pixels and then through Place, which writes them
 * to a shelf of the newest page. Glyphs are dropped only in BeginFrame, all at once, so the
 * references that Get returns hold until then.
 */
#include "engine/render/text/glyph_cache.h"

#include <array>

#include "engine/render/frame_allowance.h"
#include "engine/render/text/fonts.h"

namespace plumfall {
namespace {

constexpr int kPageSide = 1024;
// How many pages may fill beyond those that one frame needs.
constexpr size_t kSparePages = 3;
constexpr int kShelfStep = 8;

// Glyphs get from 1.4 to 2 times the pixels that they cover, so filtering leaves them crisp wherever they fall.
constexpr float kOversampling = 1.4f;
// Must stay in ascending order for the binary search in SizeFor.
constexpr std::array kSizes{12, 17, 24, 33, 46, 64, 88, 120, 164, 224, 300};
constexpr float kGrowthStepsPerEm = 100;
constexpr float kMostGrowth = 0.5f;

int SizeFor(float pixelsPerEm) {
  // Stopping the search before the last entry gives 300 to whatever is larger. At 40 pixels per
  // em, 40 * 1.4 = 56 picks 64.
  return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm * kOversampling);
}

}  // namespace

void GlyphCache::BeginFrame() {
  // The frame after an emptying shows how much one frame needs; a limit below that would empty it every frame.
  if (wasEmptied_ && !pages_.empty()) {
    // If the first frame fills 2 pages, the limit becomes 5 and a sixth page brings on the next
    // emptying.
    pageLimit_ = pages_.size() + kSparePages;
    wasEmptied_ = false;
  }
  if (pages_.size() <= pageLimit_) return;
  // These go together: glyphs point into the pages, and shelves describe the newest page.
  glyphs_.clear();
  pages_.clear();
  shelves_.clear();
  wasEmptied_ = true;
}

const CachedGlyph& GlyphCache::Get(char32_t character, float pixelsPerEm, float growth) {
  const auto steps = static_cast<uint32_t>(std::lround(std::clamp(growth, 0.0f, kMostGrowth) * kGrowthStepsPerEm));
  std::map<int, CachedGlyph>& sizes = glyphs_[uint64_t{steps} << 32 | character];
  const int size = SizeFor(pixelsPerEm);
  const auto atLeast = sizes.lower_bound(size);
  if (atLeast != sizes.end() && atLeast->first == size) return atLeast->second;
  // Once the allowance is spent, the next larger size stands in, or else the largest smaller one.
  // Bounds are in ems, so it still lands in the right place. A glyph with no size at all is made
  // regardless.
  if (!sizes.empty() && allowance_.IsSpent()) return (atLeast != sizes.end() ? atLeast : std::prev(atLeast))->second;

  // Growth never rounds away to nothing: 2 steps at size 12 come to 0.24 pixels, which becomes 1.
  const int growthPixels =
      steps == 0 ? 0 : std::max(1, static_cast<int>(std::lround(steps * size / kGrowthStepsPerEm)));
  const GlyphPixels pixels = Fonts::Get().Rasterize(character, size, growthPixels);
  return sizes[size] = {Place(pixels.picture), pixels.bounds};
}

TextureRegion GlyphCache::Place(const Picture& pixels) {
  if (pixels.IsEmpty() || std::max(pixels.Width(), pixels.Height()) > kPageSide) return {};
  Shelf& shelf = ShelfFor(pixels.Width(), pixels.Height());
  pages_.back()->Write(shelf.used, shelf.top, pixels);
  const Vec2 corner{static_cast<float>(shelf.used), static_cast<float>(shelf.top)};
  const Vec2 size{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
  shelf.used += pixels.Width();
  return {pages_.back().get(), {corner / kPageSide, (corner + size) / kPageSide}};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
  // Rounds up to a multiple of 8, so heights from 33 to 40 share a shelf.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
  }
  int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (pages_.empty() || top + shelfHeight > kPageSide) {
    pages_.push_back(device_.CreateTexture(Picture(kPageSide, kPageSide)));
    shelves_.clear();
    top = 0;
  }
  return shelves_.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace plumfall
