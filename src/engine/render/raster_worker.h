#pragma once
// A thread that rasterises sprites, so that large ones never hold up a frame.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/sprite_source.h"

namespace plumfall {

struct RasterJob {
  void Run();

  Sprite sprite;
  float scale = 1;
  bool silhouette = false;
  // The asker's own name for this size.
  int bucket = 0;
  SpritePixels result;
};

class RasterWorker {
 public:
  // What is on screen goes before what is only foreseen.
  enum class Priority { Visible, Foreseen };

  void Add(RasterJob job, Priority priority);
  [[nodiscard]] std::vector<RasterJob> TakeFinished();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<RasterJob> waiting_;
  std::vector<RasterJob> finished_;
  // Last, so that it is joined before the rest goes.
  std::jthread thread_;
};

}  // namespace plumfall
