#pragma once
// What the two game logs share: the resources of an event and the currency of a purchase.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/app_static.h"
#include "core/resources/data_resource.h"

namespace plumfall {

// A number that a log leaves out.
inline constexpr int kNotLogged = -1;

struct DataResourceLog {
  void Fields(Archive& a);

  std::string name;
  int amount = kNotLogged;
};

using Resources = std::vector<DataResource>;
// Absent, not empty, when there are none.
using LogItems = std::optional<std::vector<DataResourceLog>>;

[[nodiscard]] LogItems ToLogItems(const Resources& resources);

struct StoreCurrency {
  // Empty while there is no store.
  [[nodiscard]] static std::string Code() { return *source ? (*source)() : std::string(); }

  // The application connects the store front's current currency code.
  static inline AppStatic<std::function<std::string()>> source;
};

}  // namespace plumfall
