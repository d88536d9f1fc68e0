/*
 * Builds the text keys of resources and lists each record's fields for the archive. One Fields
 * method serves reading and writing alike, so a field's name and type must suit both. Sprites go
 * through the archive as names and are looked up again on reading.
 */
#include "core/resources/data_resource.h"

#include "base/archive.h"
#include "base/format.h"

namespace plumfall {

std::string DataTypeResource::ToKeyName(RES_type type, int id) { return ToLower(DataTypeResource(type, id).ToKey()); }

// The key contains the enumeration's text, so changing an entry in EnumNames also changes the key
// under which a typed amount is stored.
std::string DataTypeResource::ToKey() const { return Format("{}_{}", EnumToText(type), id); }

void DataTypeResource::Fields(Archive& a) {
  a.Field("type", type);
  a.Field("id", id);
}

void DataResource::CopyData(const DataResource& from) {
  description = from.description;
  dataTypeResource = from.dataTypeResource;
  amount = from.amount;
  icon = from.icon;
  bg = from.bg;
}

void DB_GroupDataResource::Fields(Archive& a) { a.ArrayField("data", data); }

void DataResource::Fields(Archive& a) {
  a.Field("description", description);
  a.Field("dataTypeResource", dataTypeResource);
  a.Field("amount", amount);
  SpriteField(a, "_icon", icon);
  SpriteField(a, "_bg", bg);
  a.Field("_idIcon", _idIcon);
  a.Field("_idBg", _idBg);
}

void SpriteField(Archive& a, std::string_view name, Sprite& sprite) {
  std::optional<std::string> spriteName;
  // Without a sprite the name stays empty, which reads back as no sprite.
  if (sprite) spriteName = sprite.Name();
  a.Field(name, spriteName);
  if (a.IsReading()) sprite = spriteName ? Sprite::Find(*spriteName) : Sprite();
}

}  // namespace plumfall
