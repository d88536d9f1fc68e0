/*
 * Holds one signal per topic name and passes each notice to the signal of its topic.
 */
#include "core/events/observer.h"

#include <map>
#include <string>

#include "base/app_static.h"

namespace plumfall {
namespace {

AppStatic<std::map<std::string, Signal<NoticeValue>>> dictObserver;

}  // namespace

void Observer::Notify(std::string_view topicName, NoticeValue data) {
  CreateListObserverForTopic(topicName).Emit(data);
}

Signal<NoticeValue>& Observer::CreateListObserverForTopic(std::string_view topicName) {
  // Indexing creates the topic when it is new, so notifying or removing under an unknown name also
  // adds an empty signal.
  return (*dictObserver)[std::string(topicName)];
}

}  // namespace plumfall
