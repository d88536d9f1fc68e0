/*
 * Ties a reward kind to its wallet key and chooses the picture from that same key, so the two
 * cannot drift apart, and looks up the band of a rank in the configured table.
 */
#include "game/ranking/challenge/challenge_rewards.h"

#include "base/archive.h"
#include "game/data/wallet.h"
#include "game/play/boosters/booster_kinds.h"
#include "game/ranking/challenge/config_ranking_challenge.h"

namespace plumfall {

DataTypeResource ResourceOf(ERewardRankChallenge kind) {
  using enum ERewardRankChallenge;
  if (kind < BoosterBoom || kind > BoosterDrag)
    return DataTypeResource(kind == Ticket ? RES_type::TICKET : RES_type::GOLD);
  // BoosterBoom is 2 and BoosterClear 3, so BoosterClear becomes booster type 1. Both enums must
  // list the boosters in the same order.
  return Wallet::BoosterKey(static_cast<EBoosterType>(static_cast<int>(kind) - static_cast<int>(BoosterBoom)));
}

void RewardRankChallenge::Fields(Archive& a) {
  a.Field("idItem", idItem);
  a.Field("countItem", countItem);
}

void ConfigRewardRank::Fields(Archive& a) {
  a.Field("rankStart", rankStart);
  a.Field("rankEnd", rankEnd);
  a.ArrayField("dataReward", dataReward);
}

Sprite DataRewardSO::GetSpriteIconReward(ERewardRankChallenge eReward) const {
  const DataTypeResource key = ResourceOf(eReward);
  if (key.type == RES_type::BOOSTER) return BoosterIcon(static_cast<EBoosterType>(key.id));
  return key.type == RES_type::TICKET ? sprite_Ticket : sprite_Gold;
}

const ConfigRewardRank* DataRewardSO::GetConfigRewardRank(int rank) {
  for (const ConfigRewardRank& band : ConfigRankingChallenge::Require().GetConfigRewardRank()) {
    // Where bands overlap, the table's order decides. Rank 7 falls in the built-in band from 4 to
    // 10.
    if (band.rankStart <= rank && rank <= band.rankEnd) return &band;
  }
  return nullptr;
}

}  // namespace plumfall
