/*
 * Runs the challenge's popups, from the rules to the result and the claim. The result popup opens
 * the claim popup and passes on the callback it was given; the reward is credited and the callback
 * run only when the claim button is pressed. Hiding a popup destroys it, and its destruction takes
 * it off the manager's list of open popups.
 */
#include "game/ranking/challenge/challenge_popups.h"

#include "base/format.h"
#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/data/wallet.h"
#include "game/ranking/challenge/challenge_cells.h"
#include "game/ranking/challenge/config_ranking_challenge.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr std::string_view kPopupSound = "SFX_ClosePopup";
constexpr float kClaimButtonDelay = 2;
constexpr float kClaimButtonSeconds = 0.5f;

}  // namespace

void UIPopupOnPopup::Init(RankingChallengeManager& manager) { rankingChallenge = manager; }

void UIPopupOnPopup::Show(Action closeCallback) {
  PlaySound(kPopupSound);
  PopupUI::Show(std::move(closeCallback));
}

void UIPopupOnPopup::Hide() {
  PlaySound(kPopupSound);
  // Stops tweens that carry this popup as their id, such as the claim button's, before their
  // target is destroyed.
  KillTweens(this);
  Object().SetActive(false);
  Object().Destroy();
}

void UIPopupOnPopup::OnDestroy() {
  if (rankingChallenge) std::erase(rankingChallenge->listPopupOpen, Handle<UIPopupOnPopup>(this));
}

void UIResultRakingChallenge::OnCreate() { btn_Clam->onClick.Connect(this, &UIResultRakingChallenge::ClaimReward); }

void UIResultRakingChallenge::Initialized(GameObject& transpawn, Action onClaimed) {
  transpawn_ = transpawn;
  onClaimed_ = std::move(onClaimed);
  // Has to come before the entries are read, since it sorts the player into place on the same
  // board.
  const int place = RankingChallengeManager::RankCurrent();
  const std::vector<DataUserRanking>& users = RankingChallengeManager::ListDataUser();
  // With fewer entries than podium places, none of the places is filled.
  if (users.size() >= rankResults.size()) {
    for (size_t i = 0; i < rankResults.size(); ++i) rankResults[i]->Initialized(users[i]);
  } else {
    RankingChallengeManager::DebugRankingChallenge(Format("list data count {}", users.size()));
  }
  userPlayer->SetUpDataUser(users.at(place), place, true);
}

void UIResultRakingChallenge::ClaimReward() {
  // Hands over the callback before Hide destroys this popup.
  rankingChallenge->ShowPopup<UIClaimPopupRankingChallenge>(*transpawn_)->InitData(std::move(onClaimed_));
  Hide();
}

void UIClaimPopupRankingChallenge::OnCreate() {
  btn_Claim->onClick.Connect(this, &UIClaimPopupRankingChallenge::ClaimItem);
}

void UIClaimPopupRankingChallenge::Show(Action closeCallback) {
  UIPopupOnPopup::Show(std::move(closeCallback));
  // The button starts to grow after 2 seconds and is at full size after 2.5. The id lets Hide find
  // the tween.
  TweenScale(btn_Claim->Object(), 1, kClaimButtonSeconds).From(0).SetDelay(kClaimButtonDelay).SetId(this);
}

void UIClaimPopupRankingChallenge::InitData(Action onClaimed) {
  onClaimed_ = std::move(onClaimed);
  const int rank = RankingChallengeManager::RankCurrent() + 1;
  const ConfigRewardRank* band = DataRewardSO::GetConfigRewardRank(rank);
  lines_ = band ? band->dataReward : std::vector<RewardRankChallenge>();
  txt_Message->text = Localised(lines_.empty() ? "challenge_no_reward" : "challenge_finished",
                                LocalisedOrdinal(rank, RankingNumber(rank)));
  for (size_t i = 0; i < listItemRes.size(); ++i) {
    // Each slot is hidden first, and InitData shows it again if it has a line. Lines beyond the
    // last slot are not shown but are still credited.
    listItemRes[i]->Object().SetActive(false);
    if (i >= lines_.size()) continue;
    listItemRes[i]->InitData(rankingChallenge->dataIcon.GetSpriteIconReward(lines_[i].idItem), lines_[i].countItem);
  }
}

void UIClaimPopupRankingChallenge::ClaimItem() {
  // Emptying the list as it is read means that a second press credits nothing.
  for (const RewardRankChallenge& line : std::exchange(lines_, {})) {
    Wallet::Credit(ResourceOf(line.idItem), line.countItem, "result_ranking_challenge");
  }
  // In the same frame, so that the grant and the end of its window are stored together.
  TakeAndCall(onClaimed_);
  Hide();
}

void UITutorialRankingChallenge::OnCreate() {
  btn_close->onClick.Connect(this, &UITutorialRankingChallenge::Hide);
  btn_Start->onClick.Connect(this, &UITutorialRankingChallenge::Hide);
  for (int i = 0; i < std::ssize(btn_Ranking); ++i) {
    // Button 0 opens the bubble for rank 1, as ranks count from 1.
    btn_Ranking[i]->onClick.Connect(this, [this, i] { listItemReward.at(i)->InitData(i + 1); });
  }
}

void UITutorialRankingChallenge::OnUpdate() {
  if (!Input::PointerDown()) return;
  for (const Handle<ItemTutorialReward>& details : listItemReward) details->Close();
}

void UITutorialRankingChallenge::Initialized(bool isInit, bool isStart) const {
  if (isInit) RankingChallengeManager::SetTimeEndRankChallenge(true);
  const std::vector<ConfigRewardRank>& bands = ConfigRankingChallenge::Require().GetConfigRewardRank();
  // The table starts after the bands of the medal ranks. With 3 of those and 8 bands in all, five
  // cells are filled and further ones are hidden.
  size_t band = kMedalRanks;
  for (const Handle<CellRankTutorial>& cell : listCellRank) {
    cell->Object().SetActive(band < bands.size());
    if (band < bands.size()) cell->InitData(bands[band++]);
  }
  // Exactly one of the two buttons shows; both just hide the popup.
  btn_Start->Object().SetActive(isStart);
  btn_close->Object().SetActive(!isStart);
}

void UIQuestPlayAgain::OnCreate() {
  btn_Cancel->onClick.Connect(this, &UIQuestPlayAgain::CancelPopup);
  btn_Acept->onClick.Connect(this, &UIQuestPlayAgain::Acept);
}

void UIQuestPlayAgain::Acept() {
  // Runs before Hide, while the popup that owns the callback still stands.
  TakeAndCall(onAcept_);
  Hide();
}

}  // namespace plumfall
