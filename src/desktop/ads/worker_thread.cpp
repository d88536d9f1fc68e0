/*
 * Runs queued actions in order on one thread, batch by batch.
 */
#include "desktop/ads/worker_thread.h"

#include "base/log.h"

namespace plumfall {

void WorkerThread::Post(Action action) {
  const std::scoped_lock guard(lock_);
  actions_.push_back(std::move(action));
  wake_.notify_one();
}

void WorkerThread::Run(const std::stop_token& stop) {
  std::unique_lock guard(lock_);
  // After a stop request this still returns true while actions remain, so the queue is drained
  // before the thread ends.
  while (wake_.wait(guard, stop, [this] { return !actions_.empty(); })) {
    const std::deque<Action> batch = std::exchange(actions_, {});
    // Released because an action may itself call Post(), which takes the lock.
    guard.unlock();
    for (const Action& action : batch) RunIsolated(action);
    guard.lock();
  }
}

}  // namespace plumfall
