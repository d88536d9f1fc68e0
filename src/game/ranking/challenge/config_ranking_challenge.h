#pragma once
// The daily challenge's remote tuning, over its built-in values.

#include <vector>

#include "core/singleton.h"
#include "game/data/ranking_settings.h"
#include "game/ranking/challenge/challenge_rewards.h"

namespace plumfall {

// A member that is empty or 0 leaves the built-in value in force.
struct DataConfigRankChallengeMode {
  void Fields(Archive& a);

  std::vector<ConfigRewardRank> dataReward;
  int ticketReplay = 0;
  int timePlayOneTurn = 0;
};

class ConfigRankingChallenge : public Singleton<ConfigRankingChallenge>, public RankingSettings {
 public:
  ConfigRankingChallenge();

  // Runs when loading ends; a text stored later waits for the next launch.
  void LoadConfig();

  // A negative unlock level switches the challenge off.
  [[nodiscard]] bool IsActiveMode() const;
  [[nodiscard]] int LevelUnLockMode() const;
  // The price of playing all the rounds again.
  [[nodiscard]] int GetTicketReplay() const;
  // Seconds. With 0 or less a round has no limit.
  [[nodiscard]] int GetTimePlayOnTurn() const;
  // Remote bands replace the whole built-in table.
  [[nodiscard]] const std::vector<ConfigRewardRank>& GetConfigRewardRank() const;

  int df_LevelUnLockMode = 1;
  std::vector<ConfigRewardRank> df_ConfigRewardRank;
  int df_TicketReplay = 1;
  int df_TimePlayOneTurn = 90;

 private:
  void OnCreate() override;

  DataConfigRankChallengeMode dataConfigRankChallenge_;
};

}  // namespace plumfall
