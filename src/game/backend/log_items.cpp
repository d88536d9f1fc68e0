/*
 * Turns an event's resources into the named amounts that a log entry carries.
 */
#include "game/backend/log_items.h"

#include "core/resources/db_sprite_resource_so.h"
#include "game/data/record_fields.h"

namespace plumfall {

void DataResourceLog::Fields(Archive& a) {
  NullableField(a, "name", name);
  a.Field("amount", amount, kNotLogged);
}

LogItems ToLogItems(const Resources& resources) {
  if (resources.empty()) return std::nullopt;
  std::vector<DataResourceLog> items;
  for (const DataResource& line : resources) {
    // A resource for which the sprite table has no name keeps its line, with an empty name.
    items.push_back(
        {DB_SpriteResourceSO::Instance()->GetNameResource(line.dataTypeResource).value_or(""), line.amount});
  }
  return items;
}

}  // namespace plumfall
