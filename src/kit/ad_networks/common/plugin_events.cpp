/*
 * Carries plug-in events from foreign threads to main-thread listeners through a flat table with
 * one cell for each format and stage. Post checks the cell's atomic flag, then queues a task that
 * emits the event to the listeners.
 */
#include "kit/ad_networks/common/plugin_events.h"

#include "kit/ads/ads_process_cb.h"

namespace plumfall {
namespace {

// Rows are formats, ten stages wide: Rewarded (5) with Reward (8) is cell 5 * 10 + 8 = 58.
size_t CellOf(PluginAdType type, AdStage stage) {
  return static_cast<size_t>(type) * static_cast<size_t>(AdStage::Count) + static_cast<size_t>(stage);
}

}  // namespace

void PluginEvents::Subscribe(const Tracked* owner, PluginAdType type, AdStage stage, Handler handler) {
  const size_t cell = CellOf(type, stage);
  listeners_->at(cell).Connect(owner, std::move(handler));
  isHeard_->at(cell) = true;
}

void PluginEvents::Unsubscribe(const Tracked* owner) {
  for (size_t cell = 0; cell < listeners_->size(); ++cell) {
    (*listeners_)[cell].Disconnect(owner);
    (*isHeard_)[cell] = !(*listeners_)[cell].IsEmpty();
  }
}

PluginInlet PluginEvents::OpenInlet() const {
  auto inlet = std::make_shared<Inlet>();
  inlet->queue_ = AdsProcessCB::Queue();
  inlet->listeners_ = listeners_;
  inlet->isHeard_ = isHeard_;
  return inlet;
}

void PluginEvents::Inlet::Post(PluginAdType type, AdStage stage, PluginAdEvent event) const {
  const size_t cell = CellOf(type, stage);
  if (!isOpen_ || !isHeard_->at(cell)) return;
  const auto queue = queue_.lock();
  if (!queue) return;
  queue->Enqueue([weakListeners = listeners_, cell, event = std::move(event)] {
    // The task holds the table weakly, so an event still queued when the table is gone is dropped.
    if (const auto listeners = weakListeners.lock()) (*listeners)[cell].Emit(event);
  });
}

}  // namespace plumfall
