/*
 * Picks at most one pack for a level: a configured index wins, otherwise a multiple of five starts
 * from the default, and a start outside the list gives nothing.
 */
#include "game/menu/menu_offers.h"

namespace plumfall {
namespace {

constexpr int kLevelsBetweenOffers = 5;

}  // namespace

std::optional<PackType> ChooseMenuOffer(std::span<const PackType> packTypes, int level, int configuredIndex,
                                        int defaultIndex, const std::function<bool(PackType)>& canOffer) {
  const bool isConfigured = configuredIndex >= 1;
  if (!isConfigured && (level < kLevelsBetweenOffers || level % kLevelsBetweenOffers != 0)) return std::nullopt;
  const int first = isConfigured ? configuredIndex : defaultIndex;
  if (first < 0 || first >= std::ssize(packTypes)) return std::nullopt;
  // With eight packs and a start of 6 the order is 6, 7, 0 and on to 5, so a pack is asked about
  // once at most.
  for (size_t step = 0; step < packTypes.size(); ++step) {
    const PackType pack = packTypes[(first + step) % packTypes.size()];
    if (canOffer(pack)) return pack;
  }
  return std::nullopt;
}

}  // namespace plumfall
