/*
 * Defines the enums and log texts that the pack tables and the code around them share. PackType
 * identifies a pack, and EnumNames pairs its values with their text, so a pack has both a number
 * and a name that outlive a single run. The smaller enums describe where and how a pack is shown
 * and how hard a level is. LogBuyPack holds plain texts, ready for a log without a conversion.
 * Everything here is a compile-time constant, and there is no state.
 */
#pragma once
// The vocabulary of the offer packs.

#include "base/enum_names.h"

namespace plumfall {

// The number names a pack's save file and the name its preferences: never reorder or rename.
enum class PackType {
  // The numbers follow the order of the list, from 0. A pack inserted above SubPack would move
  // that one from 1 to 2 and shift all later packs with it, each to the save file of its
  // neighbour.
  StarterPack,
  SubPack,
  // The six gold packs are 2 to 7 and the ticket packs follow at 8, so there is no free number for
  // a seventh beside them; it would go at the end of the list.
  GoldPack1,
  GoldPack2,
  GoldPack3,
  GoldPack4,
  GoldPack5,
  GoldPack6,
  TicketPack1,
  TicketPack2,
  TicketPack3,
  TicketPack4,
  TicketPack5,
  TicketPack6,
  MiniPack,
  RemoveAdsFull,
  RemoveAdsFull24h,
  SpecialPack,
  SuperPack,
  TicketOffer,
  ExtraPack,
  ProPack,
  GiantPack,
  BombPack,
  ClearDevozPack,
  UpgradeDevozPack,
  BattlePassPack,
  SummerPack1,
  SummerPack2,
  SummerPack3,
  // LevelPack1 to LevelPack5 are 30 to 34 in a row.
  LevelPack1,
  LevelPack2,
  LevelPack3,
  LevelPack4,
  LevelPack5,
  LegendPack,
  ShakePack,
  ExclusiveDealPack,
  PackBoosterOfferScissor,
  PackBoosterOfferFreezeTime,
  PackBoosterOfferShuffle,
  PackBoosterOfferHammer,
  SafetyBundle,
  WeekendPack,
  // The last number in use is 44. A new pack goes below this one, gets 45 and needs its row in
  // EnumNames as well.
  HalloweenPack,
};

// The parameter has no name because its value is not used: its type alone selects this overload
// among those of other enums. Being constexpr, the table can be built at compile time.
constexpr auto EnumNames(PackType) {
  using enum PackType;
  // The array takes its length from the rows, so nothing in this function notices a pack that was
  // left out. The rows follow the order of the enum, which makes the two lists easy to compare.
  return std::to_array<EnumName<PackType>>({{StarterPack, "StarterPack"},
                                            {SubPack, "SubPack"},
                                            {GoldPack1, "GoldPack1"},
                                            {GoldPack2, "GoldPack2"},
                                            {GoldPack3, "GoldPack3"},
                                            {GoldPack4, "GoldPack4"},
                                            {GoldPack5, "GoldPack5"},
                                            {GoldPack6, "GoldPack6"},
                                            {TicketPack1, "TicketPack1"},
                                            {TicketPack2, "TicketPack2"},
                                            {TicketPack3, "TicketPack3"},
                                            {TicketPack4, "TicketPack4"},
                                            {TicketPack5, "TicketPack5"},
                                            {TicketPack6, "TicketPack6"},
                                            {MiniPack, "MiniPack"},
                                            {RemoveAdsFull, "RemoveAdsFull"},
                                            {RemoveAdsFull24h, "RemoveAdsFull24h"},
                                            {SpecialPack, "SpecialPack"},
                                            {SuperPack, "SuperPack"},
                                            {TicketOffer, "TicketOffer"},
                                            {ExtraPack, "ExtraPack"},
                                            {ProPack, "ProPack"},
                                            {GiantPack, "GiantPack"},
                                            {BombPack, "BombPack"},
                                            {ClearDevozPack, "ClearDevozPack"},
                                            {UpgradeDevozPack, "UpgradeDevozPack"},
                                            {BattlePassPack, "BattlePassPack"},
                                            {SummerPack1, "SummerPack1"},
                                            {SummerPack2, "SummerPack2"},
                                            {SummerPack3, "SummerPack3"},
                                            {LevelPack1, "LevelPack1"},
                                            {LevelPack2, "LevelPack2"},
                                            {LevelPack3, "LevelPack3"},
                                            {LevelPack4, "LevelPack4"},
                                            {LevelPack5, "LevelPack5"},
                                            {LegendPack, "LegendPack"},
                                            {ShakePack, "ShakePack"},
                                            {ExclusiveDealPack, "ExclusiveDealPack"},
                                            {PackBoosterOfferScissor, "PackBoosterOfferScissor"},
                                            {PackBoosterOfferFreezeTime, "PackBoosterOfferFreezeTime"},
                                            {PackBoosterOfferShuffle, "PackBoosterOfferShuffle"},
                                            {PackBoosterOfferHammer, "PackBoosterOfferHammer"},
                                            {SafetyBundle, "SafetyBundle"},
                                            {WeekendPack, "WeekendPack"},
                                            {HalloweenPack, "HalloweenPack"}});
}

// LEFT is what a DB_PackConfig holds until its row is read.
enum class PositionPack { LEFT, RIGHT, UNLOCK_IN_UPDATE };
// The one value is also the default of DB_PackConfig::typeShow.
enum class EShowPack { Normal };
// Listed in rising order, so two values can be compared with <: Easy < Hard holds as 0 < 2.
enum class ELevelDiff { Easy, Normal, Hard };

// The places from which a pack is offered or bought, as the logs name them.
struct LogBuyPack {
  // Each text equals the name of its constant. These are pointers, so == between two of them
  // compares addresses; compare the characters, for example through std::string_view. A changed
  // text would count as a new place beside the entries already logged.
  static constexpr const char* open_game = "open_game";
  static constexpr const char* new_day = "new_day";
  static constexpr const char* main = "main";
  static constexpr const char* shop = "shop";
  static constexpr const char* mini_shop = "mini_shop";
  static constexpr const char* gameplay = "gameplay";
  static constexpr const char* win = "win";
  static constexpr const char* back_to_home = "back_to_home";
  static constexpr const char* game_enter = "game_enter";
  static constexpr const char* next_game = "next_game";
  static constexpr const char* replay = "replay";
  static constexpr const char* bonus_time = "bonus_time";
  static constexpr const char* buy_booster = "buy_booster";
  static constexpr const char* revice = "revice";
};

}  // namespace plumfall
