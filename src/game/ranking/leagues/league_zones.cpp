/*
 * Maps player ranks to list rows and back by counting the marker rows in between, with the same
 * two flags deciding every mapping.
 */
#include "game/ranking/leagues/league_zones.h"

#include "game/data/data_user.h"

namespace plumfall {

LeagueZones::LeagueZones(ELeaguesRank league, int count, int topUp, int topDown)
    : topUp_(topUp),
      topDown_(topDown),
      hasPromotion_(league != ELeaguesRank::Diamond && count >= topUp),
      hasWarning_(league != ELeaguesRank::Bronze && count >= topDown) {}

// With limits 3 and 7 and both zones, rank index 7 passes two markers and lands on row 9;
// RankIndexAt(9) takes both off again.
int LeagueZones::DisplayPosition(int rankIndex) const {
  int position = rankIndex;
  if (hasPromotion_ && rankIndex >= topUp_) ++position;
  if (hasWarning_ && rankIndex >= topDown_) ++position;
  return position;
}

RowZone LeagueZones::ZoneAt(int position) const {
  if (hasPromotion_ && position == PromotionMarker()) return RowZone::PromotionMarker;
  if (hasWarning_ && position == WarningMarker()) return RowZone::WarningMarker;
  return RowZone::Normal;
}

int LeagueZones::RankIndexAt(int position) const {
  if (ZoneAt(position) != RowZone::Normal) return -1;
  int index = position;
  if (hasPromotion_ && position > PromotionMarker()) --index;
  if (hasWarning_ && position > WarningMarker()) --index;
  return index;
}

std::vector<DataUser> LeagueZones::WithMarkers(std::vector<DataUser> players) const {
  // Promotion goes in first, because WarningMarker already counts that extra row.
  if (hasPromotion_) players.insert(players.begin() + PromotionMarker(), DataUser{});
  if (hasWarning_) players.insert(players.begin() + WarningMarker(), DataUser{});
  return players;
}

}  // namespace plumfall
