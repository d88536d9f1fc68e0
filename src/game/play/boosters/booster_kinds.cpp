/*
 * Turns a booster type into its goods, icon and texts.
 */
#include "game/play/boosters/booster_kinds.h"

#include "base/text.h"
#include "game/data/item_objects.h"
#include "game/data/wallet.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

// CLEAR gives "booster_clear", and BoosterDescription adds "_description" to that. Renaming an
// enum value therefore changes the language keys it needs.
std::string TextKey(EBoosterType type) { return "booster_" + ToLower(EnumToText(type)); }

}  // namespace

DataResource OneBooster(EBoosterType type) { return {Wallet::BoosterKey(type), 1}; }

Sprite BoosterIcon(EBoosterType type) {
  const auto* definition = ItemObjectContainerSO::Boosters().GetItemObject(static_cast<int>(type), ItemType::Booster);
  // A type without a definition gets an empty sprite.
  return definition ? definition->icon : Sprite();
}

std::string BoosterName(EBoosterType type) { return Localised(TextKey(type)); }

std::string BoosterDescription(EBoosterType type) { return Localised(TextKey(type) + "_description"); }

}  // namespace plumfall
