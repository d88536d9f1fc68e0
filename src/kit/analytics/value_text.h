#pragma once
// A parameter's value for the services that take only texts.

#include <string>

#include "base/json.h"

namespace plumfall {

// 12 gives "12", true gives "True", and null the empty text.
[[nodiscard]] inline std::string ValueText(const Json& value) {
  if (value.IsNull()) return {};
  if (value.IsBool()) return *value.AsBool() ? "True" : "False";
  return value.IsString() ? *value.AsString() : value.Write();
}

}  // namespace plumfall
