#pragma once
// The callback bus: a notice, sent by name, reaches every method that was added under that name.

#include <string_view>

#include "base/signal.h"
#include "core/events/notice.h"

namespace plumfall {

// Methods take one NoticeValue. They run in the order of adding, from a copy of the set, and leave with their owner.
class Observer {
 public:
  // Adding the same owner and method again changes nothing.
  template <class Owner, class Method>
  static void AddObserver(std::string_view topicName, Owner* owner, Method method) {
    auto& topic = CreateListObserverForTopic(topicName);
    if (!topic.IsConnected(owner, method)) topic.Connect(owner, method);
  }

  template <class Method>
  static void RemoveObserver(std::string_view topicName, const Tracked* owner, Method method) {
    CreateListObserverForTopic(topicName).Disconnect(owner, method);
  }

  static void Notify(std::string_view topicName, NoticeValue data = {});

 private:
  static Signal<NoticeValue>& CreateListObserverForTopic(std::string_view topicName);
};

}  // namespace plumfall
