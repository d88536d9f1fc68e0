#pragma once
// The reactive bus: named values whose subscribers hear the current value at once and every later one.

#include <functional>
#include <map>
#include <string_view>

#include "base/signal.h"
#include "core/events/notice.h"

namespace plumfall {

class ReactiveValue {
 public:
  explicit ReactiveValue(NoticeValue value) : value_(value) {}

  [[nodiscard]] NoticeValue Value() const { return value_; }

  // The handler hears the current value inside this call, and may unsubscribe there.
  void Subscribe(const Tracked* owner, const std::function<void(NoticeValue)>& handler);
  // Ends the owner's subscriptions, also for a value that is being delivered. They end with the owner anyway.
  void Unsubscribe(const Tracked* owner);

 private:
  friend class MasterObserver;

  NoticeValue value_;
  Signal<NoticeValue> published_;
  // Each owner subscribes through a token, whose end stops a delivery in progress.
  std::map<TrackedId, Tracked> tokens_;
};

class MasterObserver {
 public:
  // The default counts only when the name is new.
  static ReactiveValue& GetObservable(std::string_view notiName, NoticeValue defaultValue = {});

  // Without `isForce`, a value equal to the current one reaches nobody.
  static void Notify(std::string_view notiName, NoticeValue value, bool isForce = true);
};

}  // namespace plumfall
