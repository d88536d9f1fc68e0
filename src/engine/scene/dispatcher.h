#pragma once
// Moves work from any thread to the main thread.

#include <memory>

#include "base/signal.h"

namespace plumfall {

// A cheap, copyable reference to the running application's queue. Get it on the main thread and hand it to others; it
// is safe to use after the application has quit.
class Dispatcher {
 public:
  [[nodiscard]] static const Dispatcher& Main();

  Dispatcher();

  // Actions run in order at the start of the next frame, whatever the time scale.
  void Enqueue(Action action) const;

  // Runs what was queued before this call.
  void Drain() const;

 private:
  struct Queue;

  std::shared_ptr<Queue> queue_;
};

}  // namespace plumfall
