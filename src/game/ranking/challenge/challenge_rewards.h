#pragma once
// What the daily challenge pays for a final rank, and the pictures of those rewards.

#include <vector>

#include "core/resources/data_resource.h"
#include "engine/assets/sprite.h"

namespace plumfall {

class Archive;

// The numbers are the remote configuration's. One that is not listed counts as gold.
enum class ERewardRankChallenge {
  Gold,
  Ticket,
  BoosterBoom,
  BoosterClear,
  BoosterEvolution,
  BoosterShaker,
  BoosterDrag
};

// The wallet's key for that kind.
[[nodiscard]] DataTypeResource ResourceOf(ERewardRankChallenge kind);

struct RewardRankChallenge {
  void Fields(Archive& a);

  ERewardRankChallenge idItem = ERewardRankChallenge::Gold;
  int countItem = 0;
};

// A band of ranks, counted from 1 with both ends included, and the lines that each of them is granted.
struct ConfigRewardRank {
  void Fields(Archive& a);

  int rankStart = 0;
  int rankEnd = 0;
  std::vector<RewardRankChallenge> dataReward;
};

struct DataRewardSO {
  // Boosters show the icon of their definition.
  [[nodiscard]] Sprite GetSpriteIconReward(ERewardRankChallenge eReward) const;
  // The first band in force that holds the rank, or null.
  [[nodiscard]] static const ConfigRewardRank* GetConfigRewardRank(int rank);

  Sprite sprite_Gold;
  Sprite sprite_Ticket;
};

}  // namespace plumfall
