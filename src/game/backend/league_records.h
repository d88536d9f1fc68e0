/*
 * Plain records, with DataLeagues as the whole: it holds the season's bounds and the player's
 * rank, and nests the season before, the claim marks by rank and the players.
 */
#pragma once
// A league season as the backend describes it. Times are Unix milliseconds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/data_user.h"

namespace plumfall {

// Values run from 0 for None to 6 for Diamond, so a rank inserted in between shifts those after
// it.
enum class ELeaguesRank { None, Bronze, Silver, Gold, Platinum, Emerald, Diamond };

// How the player ended the season before.
struct DataBeforeLeagues {
  void Fields(Archive& a);

  int id = 0;
  // Needs 64 bits: a signed 32-bit count of milliseconds runs out after about 25 days.
  int64_t timeStart = 0;
  int64_t timeEnd = 0;
  ELeaguesRank leagues_rank_id = ELeaguesRank::None;
  std::string leagues_rank_name;
  int rank = 0;
  int scoreLeagues = 0;
};

struct DataClaimGiftLeagues {
  void Fields(Archive& a);

  ELeaguesRank leagues_rank_id = ELeaguesRank::None;
  uint8_t is_claimed = 0;
};

struct DataLeagues {
  void Fields(Archive& a);

  int id = 0;
  int64_t timeStart = 0;
  int64_t timeEnd = 0;
  int16_t top_up_rank = 0;
  int16_t top_down_rank = 0;
  ELeaguesRank leagues_rank_id = ELeaguesRank::None;
  std::string leagues_rank_name;
  // Has no value when no earlier season is given, so test it before reading.
  std::optional<DataBeforeLeagues> before_season;
  std::vector<DataClaimGiftLeagues> is_claimed_leagues_rank;
  std::vector<DataUser> players;
  int scoreLeaguesInServer = 0;
};

}  // namespace plumfall
