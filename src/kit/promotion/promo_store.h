#pragma once
// What the promotion keeps in the preferences: the list of games, and the logs of clicks on them.

#include <cstdint>
#include <string>
#include <vector>

#include "kit/promotion/promo_game_ob.h"

namespace plumfall {

class Json;

// A missing member reads as an empty text.
[[nodiscard]] PromoGamePtr getGameObFromData(const Json& data);

// Fresh records; none when nothing usable is stored.
[[nodiscard]] std::vector<PromoGamePtr> LoadPromoGames();
[[nodiscard]] bool HasStoredPromoList();
void StorePromoGames(const std::vector<PromoGamePtr>& games);
void ClearPromoGames();

// Entries of "package,Unix milliseconds", each after a ";".
class PromoClickLog {
 public:
  explicit constexpr PromoClickLog(const char* key) : key_(key) {}

  // True also when the game's package id is only a part of a logged one.
  [[nodiscard]] bool Has(const PromoGameOb& game) const;
  void Add(const PromoGameOb& game, int64_t nowMs) const;
  // Drops the entries older than `lifeMs`, and counts one that lies ahead of the clock from now, so that a clock set
  // back keeps no game aside for longer than that.
  void Expire(int64_t nowMs, int64_t lifeMs) const;
  void Clear() const;

 private:
  const char* key_;
};

}  // namespace plumfall
