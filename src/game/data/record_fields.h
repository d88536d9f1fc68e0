#pragma once
// Field forms that the data records share, and the reading of packaged JSON tables.

#include <map>
#include <string>
#include <string_view>

#include "base/app_static.h"
#include "base/archive.h"
#include "base/log.h"
#include "core/data_asset.h"
#include "core/resources/data_resource.h"

namespace plumfall {

// A text that is written as null while it is empty.
void NullableField(Archive& a, std::string_view name, std::string& text);

// A colour as authors write it: "#rrggbb" or "#rrggbbaa".
void ColorField(Archive& a, std::string_view name, Color& color);
// Logs an error and gives white for any other text.
[[nodiscard]] Color ParseColor(std::string_view text);

namespace detail {
template <class T>
inline AppStatic<std::map<std::string, T, std::less<>>> packagedTables;
}

// A packaged JSON file as a T, read once per run. A missing or malformed one logs an error and gives an empty T.
template <class T>
[[nodiscard]] const T& PackagedTable(std::string_view path) {
  auto& tables = *detail::packagedTables<T>;
  if (const auto found = tables.find(path); found != tables.end()) return found->second;

  std::optional<T> table = LoadDataAsset<T>(path);
  if (!table) LogError("The game cannot do without its table {}", path);
  return tables.emplace(path, table ? std::move(*table) : T()).first->second;
}

}  // namespace plumfall
