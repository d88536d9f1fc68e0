/*
 * Forwards a component's pointer callbacks to signals looked up by event type. Each override
 * passes its own type to one private lookup. Listeners connect from outside through the public
 * map, under the type they want.
 */
#pragma once
// Hands the pointer events of its object to listeners, by type of event.

#include <map>

#include "engine/ui/pointer.h"

namespace plumfall {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerData& event) override { Raise(EventTriggerType::PointerDown, event); }
  void OnPointerUp(const PointerData& event) override { Raise(EventTriggerType::PointerUp, event); }
  void OnPointerClick(const PointerData& event) override { Raise(EventTriggerType::PointerClick, event); }
  void OnBeginDrag(const PointerData& event) override { Raise(EventTriggerType::BeginDrag, event); }
  void OnDrag(const PointerData& event) override { Raise(EventTriggerType::Drag, event); }
  void OnEndDrag(const PointerData& event) override { Raise(EventTriggerType::EndDrag, event); }

  std::map<EventTriggerType, Signal<const PointerData&>> triggers;

 private:
  void Raise(EventTriggerType type, const PointerData& event) const {
    // The lookup is a find, not an index, because the method is const and an event without
    // listeners should add no entry.
    if (const auto entry = triggers.find(type); entry != triggers.end()) entry->second.Emit(event);
  }
};

}  // namespace plumfall
