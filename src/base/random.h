#pragma once
// Random numbers that are the same sequence on every platform for one seed. Not for secrets.

#include <cstdint>
#include <iterator>

#include "base/math.h"

namespace plumfall {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  uint64_t NextBits();
  // From low up to, but without, high. Equal ends give low; reversed ends count down from low.
  int Range(int low, int high);
  int64_t Range(int64_t low, int64_t high);
  // Both ends included.
  float Range(float low, float high);
  // From 0 to 1, both included.
  float Value();

  // One item of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[static_cast<size_t>(Range(0, static_cast<int>(std::size(list))))];
  }

 private:
  uint64_t state_;
};

// The source that the whole game shares; main thread only. The application seeds it: SharedRandom() = Random(seed).
[[nodiscard]] Random& SharedRandom();

}  // namespace plumfall
