#pragma once
// A draw by weights.

#include <vector>

#include "base/random.h"

namespace plumfall {

template <class T>
struct WeightedRandomList {
  struct Pair {
    T item;
    float weight = 0;
  };

  [[nodiscard]] int Count() const { return static_cast<int>(list.size()); }
  void Add(T item, float weight) { list.push_back({std::move(item), weight}); }

  // A default T for an empty list.
  [[nodiscard]] T GetRandom() const { return ItemAt(SharedRandom().Value()); }

  // The first item whose running total reaches that fraction of all the weight.
  [[nodiscard]] T ItemAt(float fraction) const {
    float sum = 0;
    for (const Pair& pair : list) sum += pair.weight;
    const float target = sum * fraction;
    float total = 0;
    for (const Pair& pair : list) {
      total += pair.weight;
      if (total >= target) return pair.item;
    }
    return T{};
  }

  std::vector<Pair> list;
};

}  // namespace plumfall
