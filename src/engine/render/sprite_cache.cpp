#include "engine/render/sprite_cache.h"

#include <algorithm>

namespace plumfall {
namespace {

constexpr float kBucketsPerDoubling = 4;
// Small sprites get more pixels than they cover, which keeps their edges crisp at any offset and angle.
constexpr float kOversampling = 1.4f;
constexpr float kMostOversampledPixels = 400 * 400;
constexpr float kLargestScale = 8;
constexpr float kLongestSide = 3400;
constexpr float kShortestLongSide = 8;

// Rasterising takes about a millisecond for ten thousand pixels. A packaged picture is first read whole, at any size:
// a millisecond for about three thousand bytes of a vector document, or forty thousand pixels of a bitmap.
constexpr float kPixelsPerMs = 10'000;
constexpr float kDocumentBytesPerMs = 3'000;
constexpr float kDecodedPixelsPerMs = 40'000;
constexpr float kStandInPixels = 128 * 128;
// A texture this many buckets too small still looks sharp on something that moves.
constexpr int kTolerableShortfall = 3;
// A size that lasts this long is not a step of a tween.
constexpr int kSettleFrames = 8;
constexpr int kTidyFrames = 120;

float ScaleOf(int bucket) { return std::exp2(static_cast<float>(bucket) / kBucketsPerDoubling); }

int BucketAtLeast(float scale) { return static_cast<int>(std::ceil(std::log2(scale) * kBucketsPerDoubling - 0.05f)); }

float PixelsAt(const Sprite& sprite, float scale) { return sprite.Size().x * sprite.Size().y * scale * scale; }

float MsToRead(const SpriteSource& source) {
  if (source.asset.empty()) return 0;
  if (source.isVector) return static_cast<float>(source.documentBytes) / kDocumentBytesPerMs;
  return source.size.x * source.size.y / kDecodedPixelsPerMs;
}

float MsToMake(const Sprite& sprite, int bucket) {
  return MsToRead(*sprite.Source()) + PixelsAt(sprite, ScaleOf(bucket)) / kPixelsPerMs;
}

int BucketFor(const Sprite& sprite, float scale) {
  const float longSide = std::max(sprite.Size().x, sprite.Size().y);
  if (PixelsAt(sprite, scale) <= kMostOversampledPixels) scale *= kOversampling;
  const float largest = std::min(sprite.Source()->isVector ? kLargestScale : 1, kLongestSide / longSide);
  return BucketAtLeast(std::min(largest, std::max(kShortestLongSide / longSide, scale)));
}

}  // namespace

void SpriteCache::BeginFrame() {
  ++frame_;
  for (RasterJob& job : worker_.TakeFinished()) Store(std::move(job));
  if (bytes_ > kBudgetBytes) Evict();
  if (frame_ % kTidyFrames == 0) ForgetPassingSizes();
}

TextureRegion SpriteCache::Get(const Sprite& sprite, float scale, bool silhouette) {
  Entry& entry = EntryFor(sprite, silhouette);
  const int bucket = BucketFor(sprite, scale);
  Raster* raster = &entry.rasters[bucket];
  if (raster->lastWanted != frame_) {
    raster->framesWanted = raster->lastWanted == frame_ - 1 ? raster->framesWanted + 1 : 1;
    raster->lastWanted = frame_;
  }
  if (!raster->texture) raster = allowance_.IsUnlimited() ? &MakeNow(entry, bucket) : MakeDo(entry, bucket);
  if (!raster) return {};
  raster->lastWanted = frame_;
  return {raster->texture.get(), {{}, raster->extent}};
}

void SpriteCache::Preload(const Sprite& sprite, float scale) {
  Queue(EntryFor(sprite, false), BucketFor(sprite, scale), RasterWorker::Priority::Foreseen);
}

SpriteCache::Entry& SpriteCache::EntryFor(const Sprite& sprite, bool silhouette) {
  const auto [found, isNew] = entries_.try_emplace({sprite.Source().get(), silhouette});
  if (isNew) found->second = {sprite, silhouette, {}};
  return found->second;
}

SpriteCache::Raster* SpriteCache::MakeDo(Entry& entry, int bucket) {
  // The smallest one that is large enough, or else the largest.
  Raster* nearest = nullptr;
  bool isSharp = false;
  bool sharpOneIsQueued = false;
  for (auto& [size, raster] : entry.rasters) {
    const bool largeEnough = size >= bucket - kTolerableShortfall;
    sharpOneIsQueued |= raster.isQueued && largeEnough;
    if (!raster.texture) continue;
    nearest = &raster;
    isSharp = largeEnough;
    if (size > bucket) break;
  }

  const bool hasSettled = entry.rasters[bucket].framesWanted >= kSettleFrames;
  if (!isSharp && allowance_.Affords(MsToMake(entry.sprite, bucket))) return &MakeNow(entry, bucket);
  if (hasSettled || (!isSharp && !sharpOneIsQueued)) Queue(entry, bucket, RasterWorker::Priority::Visible);
  if (nearest || allowance_.IsSpent()) return nearest;
  const int standIn = std::min(bucket, BucketAtLeast(std::sqrt(kStandInPixels / PixelsAt(entry.sprite, 1))));
  // A stand-in that does not fit in what is left of the frame either, such as that of a long document, is made off
  // the main thread too, ahead of the sharp one.
  if (!allowance_.Affords(MsToMake(entry.sprite, standIn))) {
    Queue(entry, standIn, RasterWorker::Priority::Visible);
    return nullptr;
  }
  return &MakeNow(entry, standIn);
}

SpriteCache::Raster& SpriteCache::MakeNow(Entry& entry, int bucket) {
  RasterJob job{entry.sprite, ScaleOf(bucket), entry.silhouette, bucket};
  job.Run();
  return Store(std::move(job));
}

void SpriteCache::Queue(Entry& entry, int bucket, RasterWorker::Priority priority) {
  Raster& raster = entry.rasters[bucket];
  if (raster.texture || raster.isQueued) return;
  raster.isQueued = true;
  worker_.Add({entry.sprite, ScaleOf(bucket), entry.silhouette, bucket}, priority);
}

SpriteCache::Raster& SpriteCache::Store(RasterJob job) {
  Raster& raster = EntryFor(job.sprite, job.silhouette).rasters[job.bucket];
  raster.isQueued = false;
  if (raster.texture) return raster;
  raster.bytes = job.result.picture.Pixels().size_bytes();
  raster.extent = job.result.extent;
  raster.texture = device_.CreateTexture(std::move(job.result.picture));
  raster.lastWanted = frame_;
  bytes_ += raster.bytes;
  return raster;
}

void SpriteCache::ForgetPassingSizes() {
  for (auto& [key, entry] : entries_) {
    // Nobody can draw a sprite again that only this cache still holds.
    const bool isOrphan = entry.sprite.Source().use_count() == 1;
    std::erase_if(entry.rasters, [&](const auto& sized) {
      const Raster& raster = sized.second;
      const bool isIdle = !raster.texture && !raster.isQueued && raster.lastWanted < frame_ - 1;
      if (isOrphan) bytes_ -= raster.bytes;
      return isIdle || isOrphan;
    });
  }
  std::erase_if(entries_, [](const auto& keyed) { return keyed.second.rasters.empty(); });
}

void SpriteCache::Evict() {
  std::vector<Raster*> unused;
  for (auto& [key, entry] : entries_) {
    for (auto& [bucket, raster] : entry.rasters) {
      if (raster.texture && raster.lastWanted < frame_ - 1) unused.push_back(&raster);
    }
  }
  std::ranges::sort(unused, {}, &Raster::lastWanted);
  for (Raster* raster : unused) {
    if (bytes_ <= kBudgetBytes) return;
    bytes_ -= raster->bytes;
    *raster = {};
  }
}

}  // namespace plumfall
