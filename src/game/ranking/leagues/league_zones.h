#pragma once
// Where a league list's promotion and warning zones begin, and the marker rows that separate them.

#include <vector>

#include "game/backend/league_records.h"
#include "game/ranking/lists/ui_rank_user.h"

namespace plumfall {

struct DataUser;

// Rank indexes count the players from 0; display positions count the rows, markers included.
class LeagueZones {
 public:
  // The leading `topUp` are promoted, unless the league is the highest; those from `topDown` on are warned, unless
  // it is the lowest. A list too short for a zone has none.
  LeagueZones(ELeaguesRank league, int count, int topUp, int topDown);

  [[nodiscard]] bool HasPromotion() const { return hasPromotion_; }
  [[nodiscard]] bool HasWarning() const { return hasWarning_; }
  [[nodiscard]] int DisplayPosition(int rankIndex) const;
  // Of a player's row; -1 for a marker.
  [[nodiscard]] int RankIndexAt(int position) const;
  [[nodiscard]] RowZone ZoneAt(int position) const;
  // The players with a marker row, an entry without id, before each zone.
  [[nodiscard]] std::vector<DataUser> WithMarkers(std::vector<DataUser> players) const;
  [[nodiscard]] bool IsPromoted(int rankIndex) const { return rankIndex < topUp_; }
  [[nodiscard]] bool IsWarned(int rankIndex) const { return rankIndex >= topDown_; }

 private:
  [[nodiscard]] int PromotionMarker() const { return topUp_; }
  [[nodiscard]] int WarningMarker() const { return topDown_ + (hasPromotion_ ? 1 : 0); }

  int topUp_;
  int topDown_;
  bool hasPromotion_;
  bool hasWarning_;
};

}  // namespace plumfall
