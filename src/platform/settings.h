#pragma once
// What differs from one build or installation to the next: addresses, passwords, ad-unit ids. The defaults are in
// assets/settings.json; a key such as "backend.url" is the path through its objects.

#include <string>
#include <string_view>

#include "base/json.h"

namespace plumfall {

class BuildSettings {
 public:
  // Lays an object over the settings key by key: objects merge, everything else replaces.
  void Override(const Json& overrides);
  // The same from a file. Throws StartupError if it cannot be read or is not a JSON object.
  void OverrideFromFile(const std::string& path);
  void Set(std::string_view key, Json value);

  // Null for a missing key.
  [[nodiscard]] const Json& Get(std::string_view key) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] bool GetBool(std::string_view key, bool fallback = false) const;

 private:
  Json root_ = Json::Object();
};

// The settings of this run.
[[nodiscard]] BuildSettings& Settings();

}  // namespace plumfall
