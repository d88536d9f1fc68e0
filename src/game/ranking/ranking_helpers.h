#pragma once
// Small helpers of the ranking screens, whose references may be missing on a given look.

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"

namespace plumfall {

inline void SetShown(const Handle<GameObject>& object, bool isOn) {
  if (object) object->SetActive(isOn);
}

// The item at the index brought into the array; null for an empty one.
template <class T>
[[nodiscard]] const T* ClampedAt(const std::vector<T>& items, int index) {
  if (items.empty()) return nullptr;
  return &items[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(items.size()) - 1))];
}

}  // namespace plumfall
