#pragma once
// Records that are packaged with the game as JSON files.

#include <optional>
#include <string>
#include <string_view>

#include "base/archive.h"
#include "base/log.h"
#include "core/singleton.h"
#include "engine/assets/assets.h"

namespace plumfall {

// Empty when there is no such asset. One that does not read as a T is our own fault, and logged as an error.
template <class T>
[[nodiscard]] std::optional<T> LoadDataAsset(std::string_view name) {
  const std::optional<std::string> text = Assets::Find(name);
  if (!text) return std::nullopt;
  std::optional<T> record = FromJson<T>(*text);
  if (!record) LogError("The asset {} is not a {}", name, TypeName<T>());
  return record;
}

// The top-level asset that is named after the class, loaded at first use. While it is absent, each call tries again.
template <class T>
class SingletonSO : public detail::RequiredInstance<T> {
 public:
  [[nodiscard]] static T* Instance() {
    if (!*held_) *held_ = LoadDataAsset<T>(TypeName<T>());
    return *held_ ? &**held_ : nullptr;
  }

 private:
  static inline AppStatic<std::optional<T>> held_;
};

}  // namespace plumfall
