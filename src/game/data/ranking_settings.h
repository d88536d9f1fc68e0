#pragma once
// The ranking challenge's settings that the remote configuration stores. ConfigRankingChallenge inherits these members.

#include <string>
#include <string_view>

#include "platform/preferences.h"

namespace plumfall {

class RankingSettings {
 public:
  // The JSON of the challenge's configuration; empty for the packaged one.
  [[nodiscard]] static std::string CF_DataConfigRanking() { return Prefs().GetString(kDataKey); }
  static void SetCF_DataConfigRanking(std::string_view value) { Prefs().SetString(kDataKey, value); }
  [[nodiscard]] static int CF_ActiveRankingChallengeMode() { return Prefs().GetInt(kActiveKey); }
  static void SetCF_ActiveRankingChallengeMode(int value) { Prefs().SetInt(kActiveKey, value); }

 private:
  static constexpr const char* kDataKey = "cf_data_rank_challenge_config";
  static constexpr const char* kActiveKey = "cf_active_mode_ranking_challenge";
};

}  // namespace plumfall
