#pragma once
// The player's gold, tickets, hearts, hammers and boosters. DataManager inherits these members.

#include <string_view>

#include "base/app_static.h"
#include "base/signal.h"
#include "core/resources/data_resource.h"
#include "game/data/game_types.h"

namespace plumfall {

class Wallet {
 public:
  // The old amount, the new amount, and the seconds that a display should wait before it shows the change.
  using ChangeSignal = Signal<int, int, float>;
  static inline AppStatic<ChangeSignal> OnAddHeart;
  static inline AppStatic<ChangeSignal> OnAddCoin;
  static inline AppStatic<ChangeSignal> OnAddHammer;
  static inline AppStatic<ChangeSignal> OnAddTicket;

  static constexpr int kFullHearts = 5;
  static inline const DataTypeResource typeBuildingHammer{RES_type::BUILDING_HAMMER, 0};

  [[nodiscard]] static int Coin();
  [[nodiscard]] static int Ticket();
  [[nodiscard]] static int Heart();
  [[nodiscard]] static int BuildingHammer();

  // A negative amount spends, down to 0. The change is immediate; `location` names its cause in the logs. Hearts are
  // given up to kFullHearts and no further, as IncreaseHeart gives them.
  static void AddCoin(int amount, std::string_view location, float delay = 0);
  static void AddTicket(int amount, std::string_view location, float delay = 0);
  static void AddHeart(int amount, std::string_view location, float delay = 0);
  static void AddHammer(int amount, std::string_view location, float delay = 0);
  // Gives up to `amount` hearts, none beyond kFullHearts, and says how many it gave. A grant can land long after the
  // tap that asked for it (an ad's reward, with the refill in between), so the room is measured here and now.
  static int IncreaseHeart(int amount);
  // At kFullHearts or above, as an older version could leave the count: nothing more can be given.
  [[nodiscard]] static bool HeartsAreFull() { return Heart() >= kFullHearts; }
  static void DecreaseHeart(int amount) { AddHeart(-amount, {}); }

  [[nodiscard]] static DataTypeResource BoosterKey(EBoosterType type) {
    return {RES_type::BOOSTER, static_cast<int>(type)};
  }
  [[nodiscard]] static int Booster(EBoosterType type);
  static void AddBooster(EBoosterType type, int amount, std::string_view location);

  // Adds one reward line. Hearts and avatars can be shown as rewards but are never granted.
  static void Credit(const DataTypeResource& key, int amount, std::string_view location, float delay = 0);
};

}  // namespace plumfall
