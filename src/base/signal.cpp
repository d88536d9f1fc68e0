/*
 * Keeps subscriptions in the order of adding and passes a type-erased call to those whose owner
 * still lives. Ended ones stay listed until the next Add sweeps them out, so delivery and the
 * emptiness check skip them.
 */
#include "base/signal.h"

#include <algorithm>

#include "base/log.h"

namespace plumfall {
namespace {

TrackedId IdOf(const Tracked* owner) { return owner ? owner->Id() : TrackedId{}; }

}  // namespace

void SignalBase::Disconnect(const Tracked* owner) {
  std::erase_if(subscriptions_, [id = IdOf(owner)](const Subscription& each) { return each.owner == id; });
}

bool SignalBase::IsEmpty() const { return std::ranges::all_of(subscriptions_, &Subscription::HasEnded); }

void SignalBase::Add(const Tracked* owner, HandlerKey key, std::shared_ptr<const void> handler) {
  std::erase_if(subscriptions_, [](const Subscription& each) { return each.HasEnded(); });
  subscriptions_.push_back({IdOf(owner), key, std::move(handler)});
}

void SignalBase::DeliverToAll(Deliver deliver, const void* call) const {
  // The copy shares ownership of the handlers, so one that disconnects itself is not destroyed
  // while it runs. A handler removed meanwhile still gets this call if its owner lives.
  for (const Subscription& each : std::vector(subscriptions_)) {
    if (!each.HasEnded()) RunIsolated([&] { deliver(each.handler.get(), call); });
  }
}

void SignalBase::Remove(const Tracked* owner, HandlerKey key) {
  const auto newest = std::find_if(subscriptions_.rbegin(), subscriptions_.rend(), [&](const Subscription& each) {
    return each.owner == IdOf(owner) && each.key == key;
  });
  // A reverse iterator's base lies one past its element, hence the extra step.
  if (newest != subscriptions_.rend()) subscriptions_.erase(std::next(newest).base());
}

bool SignalBase::Contains(const Tracked* owner, HandlerKey key) const {
  return std::ranges::any_of(subscriptions_,
                             [&](const Subscription& each) { return each.owner == IdOf(owner) && each.key == key; });
}

}  // namespace plumfall
