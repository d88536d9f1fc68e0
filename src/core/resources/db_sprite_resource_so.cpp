/*
 * Resolves a resource key or an index to a display name, icon or background. Instance loads the
 * asset on first use and has Initialize index its rows by the text of their key. A sprite lookup
 * by key finds the row, takes its icon or background index, and picks the sprite name from the
 * matching list.
 */
#include "core/resources/db_sprite_resource_so.h"

#include <algorithm>

#include "core/data_asset.h"

namespace plumfall {
namespace {

AppStatic<std::optional<DB_SpriteResourceSO>> instance;

Sprite SpriteAt(const std::vector<std::string>& names, int index) {
  // Tested first, because the clamp needs an upper bound that is not below 0. With four names,
  // index 9 gives the last and -1 the first.
  if (names.empty()) return {};
  return Sprite(names[std::clamp(index, 0, static_cast<int>(names.size()) - 1)]);
}

}  // namespace

void DB_SpriteResource::Fields(Archive& a) {
  a.Field("name", name);
  a.Field("type", type);
  a.Field("idIcon", idIcon);
  a.Field("idBg", idBg);
}

const DB_SpriteResourceSO* DB_SpriteResourceSO::Instance() {
  std::optional<DB_SpriteResourceSO>& table = *instance;
  if (!table) {
    // A failed load leaves an empty table, which is kept: later calls do not try again.
    table = LoadDataAsset<DB_SpriteResourceSO>("Data/Sprite_Resource_SO").value_or(DB_SpriteResourceSO());
    table->Initialize();
  }
  return &*table;
}

void DB_SpriteResourceSO::Initialize() {
  dicSpriteResource_.clear();
  for (size_t i = 0; i < matchTypeId.size(); ++i) {
    const std::string key = matchTypeId[i].type.ToKey();
    // Rows are copied into the map, so a later change to matchTypeId has no effect on lookups by
    // key until Initialize runs again.
    if (!dicSpriteResource_.emplace(key, matchTypeId[i]).second) {
      LogError("Check Error : Has key {0} in DB_SpriteResourceSO index {1}", key, i);
    }
  }
}

std::optional<std::string> DB_SpriteResourceSO::GetNameResource(DataTypeResource key) const {
  const DB_SpriteResource* row = Find(key);
  return row ? std::optional(row->name) : std::nullopt;
}

Sprite DB_SpriteResourceSO::GetIcon(DataTypeResource key) const {
  const DB_SpriteResource* row = Find(key);
  return row ? GetIcon(row->idIcon) : Sprite();
}

Sprite DB_SpriteResourceSO::GetBg(DataTypeResource key) const {
  const DB_SpriteResource* row = Find(key);
  return row ? GetBg(row->idBg) : Sprite();
}

Sprite DB_SpriteResourceSO::GetIcon(int index) const { return SpriteAt(icon, index); }

Sprite DB_SpriteResourceSO::GetBg(int index) const { return SpriteAt(bg, index); }

Sprite DB_SpriteResourceSO::IconOf(const DataResource& line) const {
  if (line.icon) return line.icon;
  // With an index of 0 the key decides; with 2 the third name in the list is used, or the last if
  // there are fewer.
  return line._idIcon >= 1 ? GetIcon(line._idIcon) : GetIcon(line.dataTypeResource);
}

Sprite DB_SpriteResourceSO::BgOf(const DataResource& line) const {
  if (line.bg) return line.bg;
  return line._idBg >= 1 ? GetBg(line._idBg) : GetBg(line.dataTypeResource);
}

void DB_SpriteResourceSO::Fields(Archive& a) {
  a.ArrayField("matchTypeId", matchTypeId);
  a.ArrayField("icon", icon);
  a.ArrayField("bg", bg);
}

const DB_SpriteResource* DB_SpriteResourceSO::Find(DataTypeResource key) const {
  const auto found = dicSpriteResource_.find(key.ToKey());
  // Points into the map, so it is valid only until the next Initialize.
  return found == dicSpriteResource_.end() ? nullptr : &found->second;
}

}  // namespace plumfall
