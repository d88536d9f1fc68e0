#pragma once
// Keeps the ranking lists by level and by classic high score, the league season and the daily x-cup bonus.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/data_resource.h"
#include "game/backend/league_records.h"
#include "game/data/data_user.h"
#include "game/data/manager_registry.h"

namespace plumfall {

// One league's rewards: by final rank, and once for reaching the league.
struct DB_GiftLeagues {
  void Fields(Archive& a);

  ELeaguesRank leaguesRank = ELeaguesRank::None;
  // Element k holds the rewards of rank k + 1.
  std::vector<DB_GroupDataResource> giftRank;
  std::vector<DataResource> giftLeagues;
};

using Rewards = std::vector<DataResource>;

// Found through GameManager::GetManagerComponent. Both files are read when it is created; a missing or damaged one
// reads as an empty record.
class RankingManager : public Component, public IManagerComposition {
 public:
  static constexpr std::string_view FILE_DATA_LEAGUES = "data_leagues.asety";
  static constexpr std::string_view FILE_DATA_RANKING_GlOBAL = "data_rank_global.asety";
  // How long an x-cup lasts, in seconds.
  static constexpr int TIME_XCUP_LEAGUES = 1800;
  static constexpr int kXCupMultiplier = 2;

  [[nodiscard]] std::string GetName() const override { return "RankingManager"; }

  // The stored users, highest first, numbered from 1; ties keep their stored order. The ranks are written into the
  // stored entries too. Empty when nothing is stored.
  [[nodiscard]] std::optional<DataRankingGlobal> GetRankingGlobal();
  [[nodiscard]] std::optional<DataRankingGlobal> GetRankingClassic();
  // Stores the list and gives the player its rank: the list's own entry for the player, or one far below.
  void SetRankingGlobal(DataRankingGlobal record);
  // Replaces the stored list with the backend's when it answers; cb always gets the list then held.
  void RequestGetRankGlobal(std::function<void(const DataRankingGlobal&)> cb);
  void UpdateLocalRankingPlayer(const DataUser& myData);
  [[nodiscard]] const DataRankingGlobal& StoredRankingGlobal() const { return dataRankingGlobal; }

  // The league season.
  [[nodiscard]] bool HasJoinLeagues() const;
  [[nodiscard]] bool IsEndLeagues() const { return dataLeagues.before_season.has_value(); }
  [[nodiscard]] bool IsTimeOutLeagues() const;
  // Where the player's live score places it among the others; equal scores stay ahead of it.
  [[nodiscard]] int getIdxRankLeagues() const;
  [[nodiscard]] static int lastRankLeaguesToDay();
  static void SetLastRankLeaguesToDay(int value);
  // Positive when the player has climbed since the day began.
  [[nodiscard]] int upRankLeaguesToDay() const;
  void RefreshRankLeagues() const { SetLastRankLeaguesToDay(getIdxRankLeagues()); }
  [[nodiscard]] std::optional<Rewards> GetGiftRank(ELeaguesRank league, int rank) const;
  [[nodiscard]] std::optional<Rewards> GetGiftLeagues(ELeaguesRank league) const;
  void UpdateRankLeagues(std::vector<DataUser> players);
  // Ends the season summary and marks the current league's reward as received. Call after granting them: the file is
  // saved once the grant is on the disk.
  void ClaimGiftLeagues();
  void UpdateLocalRankingLeaguesPlayer(const DataUser& record, bool isSort);
  [[nodiscard]] DataLeagues& GetDataLeagues() { return dataLeagues; }
  [[nodiscard]] const DataLeagues& GetDataLeagues() const { return dataLeagues; }
  // The backend has no league requests: neither sends anything or calls back.
  void RequestGetLeagues(const std::function<void(const DataLeagues&)>&) {}
  void RequestClaimGiftRank(const std::function<void(int status)>&) {}

  // The x-cup: once a day, at some levels, a bonus for a while.
  [[nodiscard]] bool HasXCupLeagues(int level) const;
  void ClaimXCupLeagues() const;
  [[nodiscard]] bool CanXCupLeagues() const;
  [[nodiscard]] int GetXCupLeagues() const { return kXCupMultiplier; }
  [[nodiscard]] static int hasClaimXCupLeaguesToday();
  [[nodiscard]] static int64_t lastTimeXCupLeagues();

  std::vector<DB_GiftLeagues> db_giftLeagues;
  DataLeagues dataLeagues;
  DataRankingGlobal dataRankingGlobal;

 protected:
  void OnCreate() override;
  void OnDestroy() override { RemoveListener(); }

 private:
  void RegisterListener();
  void RemoveListener();
  void onNewDay() const;
  // Names the season record in its claim's mark.
  [[nodiscard]] std::string ClaimName() const;
  // The claim in memory only.
  void RecordClaim();
  bool saveDataLeagues() const;
  void saveDataRankingGlobal() const;
  [[nodiscard]] std::optional<DataRankingGlobal> Sorted(int DataGame::*value);
  [[nodiscard]] const DB_GiftLeagues* FindGiftRow(ELeaguesRank league) const;

  bool hasRegisterEvent = false;
};

}  // namespace plumfall
