/*
 * Keeps each badge's last answer, so that its test runs again only after a post or a new
 * registration.
 */
#include "core/events/noti_event_dispatcher.h"

#include "engine/scene/dispatcher.h"

namespace plumfall {

void NotiEventDispatcher::RegisterCallback(ENotiEvent eventID, delegateBool callback) {
  badges_[eventID] = {std::move(callback), std::nullopt};
}

void NotiEventDispatcher::RemoveCallBack(ENotiEvent eventID) { badges_.erase(eventID); }

bool NotiEventDispatcher::GetResult(ENotiEvent eventID) {
  const auto found = badges_.find(eventID);
  if (found == badges_.end()) return false;
  if (found->second.answer) return *found->second.answer;

  // The test may ask for its own badge, or remove it.
  found->second.answer = false;
  // A copy is called, because a test that removes its own badge would otherwise destroy the
  // function while it runs.
  const delegateBool test = found->second.test;
  const bool isDue = test && test();
  if (badges_.contains(eventID)) badges_[eventID].answer = isDue;
  return isDue;
}

void NotiEventDispatcher::PostEvent(ENotiEvent eventID) {
  if (badges_.contains(eventID)) badges_[eventID].answer.reset();
  // Without listeners the test is not run now; the next GetResult runs it.
  if (HasListeners(eventID)) EventDispatcherBase::PostEvent(eventID, GetResult(eventID));
}

void NotiEventDispatcher::PostEventNoti(ENotiEvent eventID) {
  if (!listPostEvent_.insert(eventID).second) return;
  Dispatcher::Main().Enqueue(lifetime_.Guarded([this, eventID] {
    // Erased before posting, so that a listener can queue the same badge again.
    listPostEvent_.erase(eventID);
    PostEvent(eventID);
  }));
}

}  // namespace plumfall
