#pragma once
// Helpers for lists and for interface objects.

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/archive.h"
#include "base/random.h"
#include "core/events/event_trigger.h"

namespace plumfall {

struct MasterExtention {
  // The method takes a const PointerData&.
  template <class Owner, class Method>
  static void AddEventTriggerListener(EventTrigger& trigger, EventTriggerType eventType, Owner* owner, Method method) {
    trigger.triggers[eventType].Connect(owner, method);
  }

  template <class Owner, class Method>
  static void AddEventTriggerListener(GameObject& object, EventTriggerType eventType, Owner* owner, Method method) {
    AddEventTriggerListener(object.GetOrAdd<EventTrigger>(), eventType, owner, method);
  }

  template <class Method>
  static void RemoveEventTriggerListener(EventTrigger& trigger, EventTriggerType eventType, const Tracked* owner,
                                         Method method) {
    if (trigger.triggers.contains(eventType)) trigger.triggers[eventType].Disconnect(owner, method);
  }

  static void RemoveAllEventTriggerListener(EventTrigger& trigger, EventTriggerType eventType) {
    trigger.triggers.erase(eventType);
  }

  // A copy through JSON: it shares nothing with the source, and what JSON does not carry starts afresh.
  template <class T>
  [[nodiscard]] static T CloneDeep(const T& source) {
    T copy{};
    if (!ReadJson(ToJsonValue(source), copy, Collections::Replace)) {
      throw std::runtime_error("The record does not read back from its own JSON");
    }
    return copy;
  }

  // Swaps each element but the last with any of the range, which favours some orders; Helper::Shuffle does not. An end
  // outside the list, or before the start, means the last element.
  template <class T>
  static void Shuffle(std::vector<T>& list, int startIndex = 0, int endIndex = -1) {
    const int count = static_cast<int>(list.size());
    if (endIndex < startIndex || endIndex >= count) endIndex = count - 1;
    for (int i = startIndex; i < endIndex; ++i) Swap(list, i, SharedRandom().Range(startIndex, endIndex + 1));
  }

  // Throws for an index outside the list.
  template <class T>
  static void Swap(std::vector<T>& list, int firstIndex, int secondIndex) {
    std::swap(list.at(firstIndex), list.at(secondIndex));
  }

  // Copies the layout box, but not the rotation or the scale.
  static void CopyRectTransform(Transform& rect, const Transform& from);
};

}  // namespace plumfall
