#pragma once
// Looking a row up in a small table.

#include <algorithm>

namespace plumfall {

// The first row whose field has that value, or null.
template <class Rows, class Field, class Value>
[[nodiscard]] auto* FindBy(Rows& rows, Field field, const Value& value) {
  const auto found = std::ranges::find(rows, value, field);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace plumfall
