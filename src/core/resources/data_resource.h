#pragma once
// The records that describe every reward, price and claim.

#include <cstdint>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/assets/sprite.h"

namespace plumfall {

class Archive;

enum class RES_type { GOLD = 0, TICKET = 1, HEART = 2, AVATAR = 3, BOOSTER = 4, BUILDING_HAMMER = 5 };

constexpr auto EnumNames(RES_type) {
  using enum RES_type;
  return std::to_array<EnumName<RES_type>>({{GOLD, "GOLD"},
                                            {TICKET, "TICKET"},
                                            {HEART, "HEART"},
                                            {AVATAR, "AVATAR"},
                                            {BOOSTER, "BOOSTER"},
                                            {BUILDING_HAMMER, "BUILDING_HAMMER"}});
}

// How a granted reward is shown. With `none` it is granted at once; the others open the reward popup.
enum class ETypeReceiveGiftt { none = 0, popup = 1, full_screen = 2, fixed_ui = 3, subpack = 4, unlockUnit = 5 };

// The key of a resource.
struct DataTypeResource {
  constexpr DataTypeResource() = default;
  constexpr explicit DataTypeResource(RES_type kind) : type(kind) {}
  constexpr DataTypeResource(RES_type kind, int idWithinKind) : type(kind), id(idWithinKind) {}

  // "booster_3": the name of the amount in GameRes.
  [[nodiscard]] static std::string ToKeyName(RES_type type, int id);
  // "BOOSTER_3": the key of the sprite table.
  [[nodiscard]] std::string ToKey() const;

  void Fields(Archive& a);
  friend bool operator==(DataTypeResource, DataTypeResource) = default;

  RES_type type = RES_type::GOLD;
  // The EBoosterType of a booster, the number of an avatar, otherwise 0.
  int id = 0;
};

// One line of a reward or a price.
struct DataResource {
  DataResource() = default;
  DataResource(DataTypeResource key, int count) : dataTypeResource(key), amount(count) {}

  [[nodiscard]] int GetAmount() const { return amount; }
  [[nodiscard]] int16_t GetIdIcon() const { return _idIcon; }
  [[nodiscard]] int16_t GetIdBg() const { return _idBg; }
  // Takes everything but the two indexes.
  void CopyData(const DataResource& from);

  void Fields(Archive& a);
  friend bool operator==(const DataResource&, const DataResource&) = default;

  std::string description;
  DataTypeResource dataTypeResource;
  int amount = 0;
  // Drawn for the line when set.
  Sprite icon;
  Sprite bg;
  // From 1 up, an index into the sprite table; otherwise the table's sprite for the key is drawn.
  int16_t _idIcon = 0;
  int16_t _idBg = 0;
};

// The lines of one reward, such as a finishing place's.
struct DB_GroupDataResource {
  void Fields(Archive& a);

  std::vector<DataResource> data;
};

// Lists a sprite among a record's fields, by its name. An unknown name reads as no sprite.
void SpriteField(Archive& a, std::string_view name, Sprite& sprite);

}  // namespace plumfall
