/*
 * Holds actions from any thread in a queue guarded by a mutex, until Drain runs them in the order
 * they were added.
 */
#include "engine/scene/dispatcher.h"

#include <mutex>
#include <vector>

#include "base/app_static.h"
#include "base/log.h"

namespace plumfall {
namespace {

AppStatic<Dispatcher> mainDispatcher;

}  // namespace

struct Dispatcher::Queue {
  std::mutex mutex;
  std::vector<Action> actions;
};

const Dispatcher& Dispatcher::Main() { return *mainDispatcher; }

Dispatcher::Dispatcher() : queue_(std::make_shared<Queue>()) {}

void Dispatcher::Enqueue(Action action) const {
  if (!action) return;
  const std::scoped_lock lock(queue_->mutex);
  queue_->actions.push_back(std::move(action));
}

void Dispatcher::Drain() const {
  std::vector<Action> due;
  {
    const std::scoped_lock lock(queue_->mutex);
    // Swapping the list out lets actions run without the lock, so one may call Enqueue; its action
    // waits for the next Drain.
    due.swap(queue_->actions);
  }
  for (const Action& action : due) RunIsolated(action);
}

}  // namespace plumfall
