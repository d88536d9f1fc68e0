/*
 * Binds the league records to the keys the backend uses. Spellings mix snake case and camel case,
 * as in top_up_rank and timeStart, and have to stay exactly so, because a key is matched as text.
 */
#include "game/backend/league_records.h"

#include "base/archive.h"

namespace plumfall {

void DataBeforeLeagues::Fields(Archive& a) {
  a.Field("id", id);
  a.Field("timeStart", timeStart);
  a.Field("timeEnd", timeEnd);
  a.Field("leagues_rank_id", leagues_rank_id);
  a.Field("leagues_rank_name", leagues_rank_name);
  a.Field("rank", rank);
  a.Field("scoreLeagues", scoreLeagues);
}

void DataClaimGiftLeagues::Fields(Archive& a) {
  // Says which rank the claim mark belongs to, as DataLeagues holds a list of these.
  a.Field("leagues_rank_id", leagues_rank_id);
  a.Field("is_claimed", is_claimed);
}

void DataLeagues::Fields(Archive& a) {
  a.Field("id", id);
  a.Field("timeStart", timeStart);
  a.Field("timeEnd", timeEnd);
  a.Field("top_up_rank", top_up_rank);
  a.Field("top_down_rank", top_down_rank);
  a.Field("leagues_rank_id", leagues_rank_id);
  a.Field("leagues_rank_name", leagues_rank_name);
  // Optional, unlike the lists below, which can simply be empty.
  a.Field("before_season", before_season);
  a.Field("is_claimed_leagues_rank", is_claimed_leagues_rank);
  a.Field("players", players);
  a.Field("scoreLeaguesInServer", scoreLeaguesInServer);
}

}  // namespace plumfall
