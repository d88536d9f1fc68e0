#pragma once
// A plain preference with its key and default declared once.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/text.h"
#include "platform/preferences.h"

namespace plumfall {

// T is int, float, std::string or int64_t, which is stored as decimal text.
template <class T>
struct Preference {
  using Value = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  [[nodiscard]] T Get() const {
    if constexpr (std::is_same_v<T, int>) {
      return Prefs().GetInt(key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
      return Prefs().GetFloat(key, fallback);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return ParseLong(Prefs().GetString(key)).value_or(fallback);
    } else {
      return Prefs().GetString(key, fallback);
    }
  }

  void Set(Value value) const {
    if constexpr (std::is_same_v<T, int>) {
      Prefs().SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
      Prefs().SetFloat(key, value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      Prefs().SetString(key, std::to_string(value));
    } else {
      Prefs().SetString(key, value);
    }
  }

  std::string_view key;
  Value fallback{};
};

}  // namespace plumfall
