/*
 * Holds actions under a lock with the time they were added, and runs the due ones from the
 * component's update. The queue is made at first use and handed out as a shared pointer. The lock
 * covers only adding and taking, so a running action can itself enqueue more.
 */
#include "kit/ads/ads_process_cb.h"

#include <cmath>
#include <stdexcept>

#include "base/calendar.h"
#include "base/saturating.h"
#include "platform/platform.h"

namespace plumfall {
namespace {

AppStatic<Handle<AdsProcessCB>> instance;
AppStatic<std::shared_ptr<AdCallbackQueue>> queue;

}  // namespace

int64_t AdCallbackQueue::NowMs() const { return std::llround(clock_->MonotonicSeconds() * kMsPerSecond); }

void AdCallbackQueue::Enqueue(Action action, float delaySeconds) {
  AdsCBPro item{std::move(action), SaturatingCast<int64_t>(delaySeconds * kMsPerSecond), NowMs()};
  const std::lock_guard lock(queueLock_);
  executionQueue_.push_back(std::move(item));
}

void AdCallbackQueue::Drain() {
  if (IsEmpty()) return;
  // One reading serves the whole pass: an item added meanwhile with a delay has waited 0 ms or
  // less by it and stays for a later pass.
  const int64_t now = NowMs();
  size_t index = 0;
  while (const std::optional<Action> action = TakeDue(index, now)) {
    if (*action) (*action)();
  }
}

bool AdCallbackQueue::IsEmpty() {
  const std::lock_guard lock(queueLock_);
  return executionQueue_.empty();
}

std::optional<Action> AdCallbackQueue::TakeDue(size_t& index, int64_t now) {
  const std::lock_guard lock(queueLock_);
  // Erasing moves the next item into this place, so the index stays put after a take. A 500 ms
  // item added 200 ms ago is stepped over and keeps its place.
  for (; index < executionQueue_.size(); ++index) {
    AdsCBPro& item = executionQueue_[index];
    if (item.timeDelay > 0 && now - item.tAddCb < item.timeDelay) continue;
    Action action = std::move(item.cb);
    executionQueue_.erase(executionQueue_.begin() + static_cast<std::ptrdiff_t>(index));
    return action;
  }
  return std::nullopt;
}

AdsProcessCB& AdsProcessCB::Instance() {
  if (!Exists()) throw std::logic_error("The AdsProcessCB object could not be found: add it to the first scene");
  return **instance;
}

bool AdsProcessCB::Exists() { return static_cast<bool>(*instance); }

void AdsProcessCB::Enqueue(Action action, float delaySeconds) { Queue()->Enqueue(std::move(action), delaySeconds); }

std::shared_ptr<AdCallbackQueue> AdsProcessCB::Queue() {
  if (!*queue) *queue = std::make_shared<AdCallbackQueue>(Platform::Current().clock);
  return *queue;
}

void AdsProcessCB::OnCreate() {
  if (!Exists()) *instance = this;
}

void AdsProcessCB::OnUpdate() { Queue()->Drain(); }

}  // namespace plumfall
