/*
 * Reads the remote text into a record once loading has completed, and lets each getter choose
 * between that record and the built-in value, member by member. Until then the record is empty, so
 * the getters already answer with the built-in values. A remote text may therefore set just the
 * ticket price and leave the rest alone.
 */
#include "game/ranking/challenge/config_ranking_challenge.h"

#include "base/archive.h"
#include "base/log.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"

namespace plumfall {
namespace {

// Only 0 counts as unset, so a negative number passes through: a remote unlock level of -1 stays
// -1 and fails the test in IsActiveMode, while 0 gives the built-in 1.
int RemoteOr(int remote, int builtIn) { return remote != 0 ? remote : builtIn; }

}  // namespace

void DataConfigRankChallengeMode::Fields(Archive& a) {
  a.ArrayField("dataReward", dataReward);
  a.Field("ticketReplay", ticketReplay);
  a.Field("timePlayOneTurn", timePlayOneTurn);
}

ConfigRankingChallenge::ConfigRankingChallenge() {
  using enum ERewardRankChallenge;
  // The bands follow each other without a gap from rank 1 to 5000; a rank beyond that has no band.
  df_ConfigRewardRank = {{1, 1, {{Gold, 500}, {Ticket, 10}, {BoosterBoom, 5}}},
                         {2, 2, {{Gold, 400}, {Ticket, 5}, {BoosterBoom, 2}}},
                         {3, 3, {{Gold, 300}, {Ticket, 2}, {BoosterBoom, 1}}},
                         {4, 10, {{Gold, 500}}},
                         {11, 50, {{Gold, 400}}},
                         {51, 100, {{Gold, 300}}},
                         {101, 200, {{Gold, 200}}},
                         {201, 300, {{Gold, 100}}},
                         {301, 500, {{Gold, 50}}},
                         {501, 700, {{Gold, 30}}},
                         {701, 5000, {{Gold, 10}}}};
}

void ConfigRankingChallenge::OnCreate() {
  Singleton::OnCreate();
  GameStatus::OnLoadingCompleted->Connect(this, &ConfigRankingChallenge::LoadConfig);
}

void ConfigRankingChallenge::LoadConfig() {
  const std::string text = CF_DataConfigRanking();
  const auto record = FromJson<DataConfigRankChallengeMode>(text);
  // An empty text is simply no configuration and stays silent. Either way the whole record is
  // replaced, so a failed read leaves nothing of an earlier one.
  if (!record && !text.empty()) LogWarning("The challenge's configuration cannot be read; the built-in values apply");
  dataConfigRankChallenge_ = record.value_or(DataConfigRankChallengeMode{});
}

bool ConfigRankingChallenge::IsActiveMode() const {
  return LevelUnLockMode() > 0 && PlayerProgress::Level() >= LevelUnLockMode();
}

int ConfigRankingChallenge::LevelUnLockMode() const {
  return RemoteOr(CF_ActiveRankingChallengeMode(), df_LevelUnLockMode);
}

int ConfigRankingChallenge::GetTicketReplay() const {
  return RemoteOr(dataConfigRankChallenge_.ticketReplay, df_TicketReplay);
}

int ConfigRankingChallenge::GetTimePlayOnTurn() const {
  return RemoteOr(dataConfigRankChallenge_.timePlayOneTurn, df_TimePlayOneTurn);
}

// The reference points into this object, and LoadConfig replaces the record, so it must not be
// kept across that call.
const std::vector<ConfigRewardRank>& ConfigRankingChallenge::GetConfigRewardRank() const {
  return dataConfigRankChallenge_.dataReward.empty() ? df_ConfigRewardRank : dataConfigRankChallenge_.dataReward;
}

}  // namespace plumfall
