#pragma once
// A dispatcher keyed by an enumeration, for plain-object singletons.

#include <map>

#include "base/signal.h"
#include "core/singleton.h"

namespace plumfall {

template <class T, class TEventID, class TParam>
class EventDispatcherBase : public SingletonObj<T> {
 public:
  // A method registered twice is called twice.
  template <class Owner, class Method>
  void RegisterListener(TEventID eventID, Owner* owner, Method method) {
    listeners_[eventID].Connect(owner, method);
  }

  template <class Method>
  void RemoveListener(TEventID eventID, const Tracked* owner, Method method) {
    if (const auto found = listeners_.find(eventID); found != listeners_.end()) found->second.Disconnect(owner, method);
  }

  void PostEvent(TEventID eventID, TParam param) {
    if (HasListeners(eventID)) listeners_[eventID].Emit(param);
  }

  void ClearAllListener() { listeners_.clear(); }

 protected:
  // Drops an entry whose listeners have all left.
  bool HasListeners(TEventID eventID) {
    const auto found = listeners_.find(eventID);
    if (found == listeners_.end()) return false;
    if (!found->second.IsEmpty()) return true;
    listeners_.erase(found);
    return false;
  }

 private:
  std::map<TEventID, Signal<TParam>> listeners_;
};

}  // namespace plumfall
