/*
 * Reads and changes the player's balances, which are held by GameRes and not in the class. A
 * change to gold, tickets, hearts or hammers first reads the current amount through its getter and
 * then takes one shared path: store the change, emit the signal with both amounts, send the notice
 * with the new one. Boosters are stored without either message. Credit sends a reward line to the
 * method for its type.
 */
#include "game/data/wallet.h"

#include <algorithm>

#include "base/saturating.h"
#include "core/events/master_observer.h"
#include "core/resources/game_res.h"
#include "game/data/preference.h"

namespace plumfall {
namespace {

// Where older installs kept their gold. The first read carries it over.
constexpr Preference<int> kOldCoin{"user_Coin"};

// The caller reads the old amount through its getter, which also stores the starting amount of a new player.
void Add(RES_type type, int oldAmount, const Wallet::ChangeSignal& changed, std::string_view noticeName, int amount,
         std::string_view location, float delay) {
  GameRes::AddRes(DataTypeResource(type), amount, location);
  // Worked out from the amount read before the store, not read back. The sum stops at the limits
  // of int and then at 0, so 3 owned and -5 reports 3 to 0.
  const int newAmount = std::max(0, SaturatingAdd(oldAmount, amount));
  changed.Emit(oldAmount, newAmount, delay);
  MasterObserver::Notify(noticeName, newAmount);
}

}  // namespace

int Wallet::Coin() { return GameRes::GetRes(DataTypeResource(RES_type::GOLD), kOldCoin.Get()); }
int Wallet::Ticket() { return GameRes::GetRes(DataTypeResource(RES_type::TICKET)); }
int Wallet::Heart() { return GameRes::GetRes(DataTypeResource(RES_type::HEART), kFullHearts); }
int Wallet::BuildingHammer() { return GameRes::GetRes(typeBuildingHammer); }
int Wallet::Booster(EBoosterType type) { return GameRes::GetRes(BoosterKey(type)); }

void Wallet::AddCoin(int amount, std::string_view location, float delay) {
  Add(RES_type::GOLD, Coin(), *OnAddCoin, notice::kGoldChange, amount, location, delay);
}

void Wallet::AddTicket(int amount, std::string_view location, float delay) {
  Add(RES_type::TICKET, Ticket(), *OnAddTicket, notice::kTicketChange, amount, location, delay);
}

void Wallet::AddHeart(int amount, std::string_view location, float delay) {
  const int owned = Heart();
  // With 3 hearts a grant of 4 is cut to 2. Zero or a negative amount skips the cap.
  if (amount > 0) {
    // A grant takes only the room left, and one that finds none changes nothing to tell.
    amount = std::min(amount, kFullHearts - owned);
    if (amount < 1) return;
  }
  Add(RES_type::HEART, owned, *OnAddHeart, notice::kHeartChange, amount, location, delay);
}

// Measured by reading before and after, so the cap in AddHeart shows in the result: 4 asked at 3
// hearts returns 2.
int Wallet::IncreaseHeart(int amount) {
  if (amount < 1) return 0;
  const int before = Heart();
  AddHeart(amount, {});
  return Heart() - before;
}

void Wallet::AddHammer(int amount, std::string_view location, float delay) {
  Add(RES_type::BUILDING_HAMMER, BuildingHammer(), *OnAddHammer, notice::kHammerChange, amount, location, delay);
}

void Wallet::AddBooster(EBoosterType type, int amount, std::string_view location) {
  GameRes::AddRes(BoosterKey(type), amount, location);
}

void Wallet::Credit(const DataTypeResource& key, int amount, std::string_view location, float delay) {
  switch (key.type) {
    case RES_type::GOLD:
      return AddCoin(amount, location, delay);
    case RES_type::TICKET:
      return AddTicket(amount, location, delay);
    case RES_type::BUILDING_HAMMER:
      return AddHammer(amount, location, delay);
    case RES_type::BOOSTER:
      // Undoes BoosterKey, which keeps the booster type as the id. The delay is dropped, as no
      // signal carries it.
      return AddBooster(static_cast<EBoosterType>(key.id), amount, location);
    case RES_type::HEART:
    case RES_type::AVATAR:
      return;
  }
}

}  // namespace plumfall
