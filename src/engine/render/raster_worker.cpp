/*
 * Jobs go from waiting_ to the thread and on to finished_, where the asker collects them; one
 * mutex guards both queues.
 */
#include "engine/render/raster_worker.h"

#include <utility>

#include "base/log.h"

namespace plumfall {

void RasterJob::Run() {
  result = sprite.Source()->Rasterize(scale);
  if (!silhouette) return;
  for (Pixel& pixel : result.picture.Pixels()) pixel = {255, 255, 255, pixel.a};
}

void RasterWorker::Add(RasterJob job, Priority priority) {
  if (!thread_.joinable()) {
    Picture::KeepPixelFormats();
    thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
  const std::lock_guard lock(mutex_);
  // Visible jobs added as A, then C, run as C, then A: the latest goes first.
  waiting_.insert(priority == Priority::Visible ? waiting_.begin() : waiting_.end(), std::move(job));
  wake_.notify_one();
}

std::vector<RasterJob> RasterWorker::TakeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void RasterWorker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop also ends the wait while jobs are left, hence the second test; those jobs are dropped.
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    RasterJob job = std::move(waiting_.front());
    waiting_.pop_front();
    // Unlocked while rasterising, so that Add and TakeFinished need not wait for a picture.
    lock.unlock();
    RunIsolated([&] { job.Run(); });
    lock.lock();
    if (!job.result.picture.IsEmpty()) finished_.push_back(std::move(job));
  }
}

}  // namespace plumfall
