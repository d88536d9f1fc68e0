#pragma once
// The textures of sprites, each made at about the size at which it is drawn. Sizes come in buckets, four to a doubling.

#include <cstdint>
#include <map>

#include "engine/render/device/device.h"
#include "engine/render/frame_allowance.h"
#include "engine/render/raster_worker.h"

namespace plumfall {

class SpriteCache {
 public:
  static constexpr size_t kBudgetBytes = 40 << 20;

  SpriteCache(Device& device, const FrameAllowance& allowance) : device_(device), allowance_(allowance) {}

  // Takes in finished work and lets go of what was drawn longest ago. Textures stay until the next call.
  void BeginFrame();
  // The scale is in pixels to a unit of the sprite. The texture is null while there is nothing to show.
  [[nodiscard]] TextureRegion Get(const Sprite& sprite, float scale, bool silhouette);
  void Preload(const Sprite& sprite, float scale);

 private:
  struct Raster {
    std::unique_ptr<Texture> texture;
    Vec2 extent;
    size_t bytes = 0;
    bool isQueued = false;
    int64_t lastWanted = 0;
    // Counts frames in a row.
    int framesWanted = 0;
  };

  struct Entry {
    Sprite sprite;
    bool silhouette = false;
    std::map<int, Raster> rasters;
  };

  Entry& EntryFor(const Sprite& sprite, bool silhouette);
  Raster* MakeDo(Entry& entry, int bucket);
  Raster& MakeNow(Entry& entry, int bucket);
  void Queue(Entry& entry, int bucket, RasterWorker::Priority priority);
  Raster& Store(RasterJob job);
  void ForgetPassingSizes();
  void Evict();

  Device& device_;
  const FrameAllowance& allowance_;
  std::map<std::pair<const SpriteSource*, bool>, Entry> entries_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  RasterWorker worker_;
};

}  // namespace plumfall
