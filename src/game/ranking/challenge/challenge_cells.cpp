/*
 * Fills the challenge's cells from leaderboard entries and reward bands. Rewards take one path: a
 * band's line gives an icon through the manager and a count through NumberText, which a subclass
 * can override to change the format. Rows and table cells show a band's first line only, while the
 * bubble builds a cell for each line.
 */
#include "game/ranking/challenge/challenge_cells.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "game/ui/ui_extention.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

Sprite IconOf(const RewardRankChallenge& line) {
  return RankingChallengeManager::Require().dataIcon.GetSpriteIconReward(line.idItem);
}

}  // namespace

void ItemReward::InitData(Sprite sprite, int number) const {
  Object().SetActive(true);
  img_Icon->sprite = std::move(sprite);
  txt_Number->text = NumberText(number);
}

void ItemReward::ShowFirstLine(const ConfigRewardRank* band) const {
  // InitData also activates the object; the blank case below leaves its active state as it was.
  if (band && !band->dataReward.empty()) return InitData(IconOf(band->dataReward[0]), band->dataReward[0].countItem);
  img_Icon->sprite = {};
  txt_Number->text.clear();
}

std::string ItemReward::NumberText(int number) const { return RankingNumber(number); }

void CellUser::SetUpDataUser(const DataUserRanking& dataUser, int index, bool isResult) const {
  const int rank = index + 1;
  const bool isTop = rank <= kMedalRanks;
  const bool isPlayer = dataUser.isPlayer;
  row->ShowPlayer(isPlayer ? Localised("challenge_you") : dataUser.name,
                  isPlayer ? RankingChallengeManager::ID_Avatar() : dataUser.idAvatar, dataUser.country, isPlayer);
  row->ShowRank(rank, LocalisedOrdinal(rank));
  row->scoreText->text = RankingNumber(dataUser.score);
  if (isTop && rank > 1) row->background->sprite = sprite_BGRank2;
  // Comes after the rank's background so that a result row wins, whatever its rank.
  if (isResult) row->background->sprite = sprite_BGRankResult;

  obj_ResGold->ShowFirstLine(DataRewardSO::GetConfigRewardRank(rank));
  // Has to follow ShowFirstLine, which may have switched the amount on even for a rank that shows
  // a chest.
  obj_ResGold->Object().SetActive(!isTop);
  obj_ResTreasure->Object().SetActive(isTop);
  if (isTop) obj_ResTreasure->sprite = chests.at(index);
}

void RankResult::Initialized(const DataUserRanking& dataUser) const {
  Object().SetActive(true);
  portrait->Show(dataUser.idAvatar, dataUser.country);
  UIExtention::AdjustContentTextInLine(*txt_NameUser, langeText(), dataUser.name);
}

float RankResult::langeText() const { return txt_NameUser->Object().Size().x; }

void CellRankTutorial::InitData(const ConfigRewardRank& data) const {
  txt_Top->text = Localised("rank_band", LocalisedOrdinal(data.rankStart), LocalisedOrdinal(data.rankEnd));
  reward->ShowFirstLine(&data);
}

void ItemTutorialReward::InitData(int ranking) {
  // The old lines go before the band is looked up, so a rank without a reward cannot leave another
  // rank's lines behind.
  for (const Handle<UIResRanking>& cell : std::exchange(listUIRes_, {})) cell->Object().Destroy();
  const ConfigRewardRank* band = DataRewardSO::GetConfigRewardRank(ranking);
  if (!band || band->dataReward.empty()) return;
  Object().SetActive(true);
  for (const RewardRankChallenge& line : band->dataReward) {
    listUIRes_.emplace_back(Instantiate<UIResRanking>(uiResRankingPrefab, transSpawn.Get(), "line"));
    listUIRes_.back()->InitData(IconOf(line), line.countItem);
  }
}

void ItemTutorialReward::Close() const { Object().SetActive(false); }

}  // namespace plumfall
