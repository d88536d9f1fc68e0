#pragma once
// A pair as the event records store it.

#include "base/archive.h"

namespace plumfall {

template <class TKey, class TValue>
struct KeyValue {
  void Fields(Archive& a) {
    a.Field("Value", Value);
    a.Field("Key", Key);
  }

  TValue Value{};
  TKey Key{};
};

}  // namespace plumfall
