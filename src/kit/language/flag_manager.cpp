/*
 * Turns a country code into the path of a packaged flag and loads it, as a sprite or as a decoded
 * picture, trying a second code when the first yields nothing. Both routes build the path with
 * FlagName, so an alias works for either code. The list of supported flags stands apart: it serves
 * hasFlag and the random pick, and the two lookups do not consult it.
 */
#include "kit/language/flag_manager.h"

#include "base/random.h"
#include "engine/assets/assets.h"

namespace plumfall {
namespace {

// Codes that player records carry, and the name under which their flag is packaged.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"es-ct", "_catalonia"}, {"frech_flag", "fr"}, {"gb-nir", "gb"},
    {"gb-sct", "_scotland"}, {"gb-wls", "_wales"}, {"un", "_united_nations"},
};

// The match is exact and minds case: "gb-nir" gives "Flags/gb", while an unlisted "fr" passes
// through as "Flags/fr".
std::string FlagName(std::string_view code) {
  for (const auto& [alias, packaged] : kAliases) {
    if (code == alias) return "Flags/" + std::string(packaged);
  }
  return "Flags/" + std::string(code);
}

std::optional<Picture> ReadFlag(std::string_view code) {
  return Picture::Decode(Assets::Find(FlagName(code)).value_or(""));
}

}  // namespace

Sprite FlagManager::getFlagSprite(std::string_view countryCode, std::string_view defaultcode) {
  const Sprite flag = Sprite::Find(FlagName(countryCode));
  return flag ? flag : Sprite::Find(FlagName(defaultcode));
}

std::optional<Picture> FlagManager::getFlagTexture(std::string_view countryCode, std::string_view defaultcode) {
  if (std::optional<Picture> flag = ReadFlag(countryCode)) return flag;
  return ReadFlag(defaultcode);
}

bool FlagManager::hasFlag(std::string_view contrycode) const {
  return std::ranges::count(listFlagSuport_, contrycode) > 0;
}

std::string FlagManager::getRanDomFlagSuport() const { return SharedRandom().Pick(listFlagSuport_); }

}  // namespace plumfall
