#pragma once
// Countdowns and routines that outlast a scene, and two small utilities of the game.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/random.h"
#include "core/time/immortal_object.h"

namespace plumfall {

struct Helper {
  using Counter = plumfall::Counter;

  [[nodiscard]] static ImmortalObject& Object() { return ImmortalObject::FindOrCreate(); }

  // The counter outlives scenes, so wrap an action that captures an object in Guarded.
  static Counter& CreateCounter(float duration, Action complete) {
    return Object().GetCounter(duration, std::move(complete));
  }
  static void StartTimedRoutine(Routine routine) { Object().StartRoutine(std::move(routine)); }

  // "9999", "12K", "1M", "2B": cut off, never rounded.
  [[nodiscard]] static std::string ConvertMoneyToString(int64_t money);

  // Orders the list by random keys, which makes every order equally likely.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::vector<std::pair<int, size_t>> keyed;
    for (size_t i = 0; i < list.size(); ++i) {
      keyed.emplace_back(SharedRandom().Range(0, std::numeric_limits<int>::max()), i);
    }
    std::ranges::sort(keyed);
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    for (const auto& [key, index] : keyed) shuffled.push_back(std::move(list[index]));
    list = std::move(shuffled);
  }
};

}  // namespace plumfall
