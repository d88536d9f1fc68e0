/*
 * Holds the parts of Archive that do not depend on a field's type: collecting members and cells
 * while writing, finding cells and noting failures while reading. The templates in the header call
 * these for each field that a record lists.
 */
#include "base/archive.h"

#include <cmath>

namespace plumfall {

Archive::Archive(Mode mode) : mode_(mode), object_(Json::Object()) {}
Archive::~Archive() = default;

void Archive::AddMember(std::string_view name, Json value, bool isDefault) {
  // Null has a test of its own because an empty optional arrives with isDefault false, yet
  // omitDefaults must drop it too.
  if (value.IsNull() && (options_.omitNulls || options_.omitDefaults)) return;
  if (isDefault && options_.omitDefaults) return;
  object_.Set(name, std::move(value));
}

void Archive::AddCell(std::string_view name, std::string text) {
  cells_.push_back({std::string(name), std::move(text)});
}

const std::string* Archive::FindCell(std::string_view name) const {
  const std::string* cell = (*cellSource_)(name);
  return cell && !cell->empty() ? cell : nullptr;
}

void Archive::Refuse(std::string_view name, std::string_view text) {
  // Only the first failure is kept. The fields after it are still read, so a refused record may be
  // partly filled.
  if (!refused_) refused_ = NamedCell{std::string(name), std::string(text)};
}

void Fields(Archive& a, Vec2& vector) {
  a.Field("x", vector.x);
  a.Field("y", vector.y);
}

void Fields(Archive& a, Vec3& vector) {
  a.Field("x", vector.x);
  a.Field("y", vector.y);
  a.Field("z", vector.z);
}

void Fields(Archive& a, Color& color) {
  a.Field("r", color.r);
  a.Field("g", color.g);
  a.Field("b", color.b);
  a.Field("a", color.a);
}

std::optional<int64_t> detail::ParseRoundedLong(std::string_view text) {
  if (!ContainsText(text, ".")) return ParseLong(text);
  const std::optional<float> number = ParseFloat(text);
  // Halves go to the even neighbour in the default rounding mode: "2.5" gives 2 and "3.5" gives 4.
  // A float is exact for whole numbers only up to 16777216, so longer ones written with a point
  // may lose digits.
  return number ? Json(std::nearbyint(static_cast<double>(*number))).AsLong() : std::nullopt;
}

}  // namespace plumfall
