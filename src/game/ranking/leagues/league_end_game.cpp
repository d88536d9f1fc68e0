/*
 * Shows how a league season ended and pays its rewards once a claim is accepted.
 * UIRankLeaguesEndGame::Initialized fills the standings and, for a joined season that has ended,
 * puts the result card over them. The card's button leads to RequestClaimGift, and the answer
 * comes back through OnClaimAnswer, which either offers a retry or calls GrantSeasonRewards and
 * rebuilds the standings. The card's preview and the payout both go through SeasonRewards, so a
 * change to the reward rules there reaches both.
 */
#include "game/ranking/leagues/league_end_game.h"

#include <algorithm>

#include "base/text.h"
#include "core/events/game_event.h"
#include "core/events/master_observer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_hub.h"
#include "game/data/data_manager.h"
#include "game/ranking/leagues/ranking_leagues_panel.h"
#include "game/ranking/ranking_helpers.h"
#include "game/ranking/ranking_manager.h"
#include "game/ui/widgets/list_res_ui.h"
#include "kit/analytics/fir_helper.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr const char* kEndLeagues = "end_leagues";

// The league reward is due when the current league's entry is there and not yet received.
std::optional<Rewards> DueLeagueReward(const RankingManager& manager) {
  const DataLeagues& season = manager.GetDataLeagues();
  const auto& entries = season.is_claimed_leagues_rank;
  const auto entry = std::ranges::find(entries, season.leagues_rank_id, &DataClaimGiftLeagues::leagues_rank_id);
  // A league without an entry counts as not due, just like one already received.
  if (entry == entries.end() || entry->is_claimed) return std::nullopt;
  return manager.GetGiftLeagues(season.leagues_rank_id);
}

// The final rank's rewards, then the league's.
Rewards SeasonRewards(RankingManager& manager) {
  Rewards rewards;
  const DataLeagues& season = manager.GetDataLeagues();
  // Without a summary of the finished season only the league's part can be paid.
  if (season.before_season) {
    if (auto byRank = manager.GetGiftRank(season.before_season->leagues_rank_id, season.before_season->rank))
      rewards = std::move(*byRank);
  }
  // Appended without merging: two rank rewards and one league reward give three entries, even if
  // two are of the same resource.
  if (auto league = DueLeagueReward(manager)) rewards.insert(rewards.end(), league->begin(), league->end());
  return rewards;
}

}  // namespace

Rewards GrantSeasonRewards(RankingManager& manager) {
  MasterObserver::Notify(kEndLeagues, false, true);
  // Worked out before the calls below, because it reads the season summary and claim entries that
  // settling the season changes.
  Rewards rewards = SeasonRewards(manager);
  DataManager::Require().SetScoreLeagues(manager.GetDataLeagues().scoreLeaguesInServer);
  manager.RefreshRankLeagues();
  // With nothing to pay no event goes out, but the claim below is still recorded.
  if (!rewards.empty()) GameEvent::OnReceiveResource->Emit(ETypeReceiveGiftt::fixed_ui, "leagues", Action{}, rewards);
  manager.ClaimGiftLeagues();
  return rewards;
}

void RankingResultLeagues::OnCreate() {
  if (!btnStartNewLeagues) return;
  btnStartNewLeagues->onClick.Connect(this, [this] {
    if (onRequestClaimGift) onRequestClaimGift();
    FIRhelper::logEvent("leagues_new");
  });
}

void RankingResultLeagues::Initialied(RankingManager& manager, Action claim) {
  onRequestClaimGift = std::move(claim);
  const DataLeagues& season = manager.GetDataLeagues();
  const DataBeforeLeagues before = season.before_season.value_or(DataBeforeLeagues{});
  currentRank = before.leagues_rank_id;
  // A player not yet placed in a league is shown as heading for Bronze.
  nextRank = season.leagues_rank_id == ELeaguesRank::None ? ELeaguesRank::Bronze : season.leagues_rank_id;
  rank = before.rank;
  // Kept for display only; GrantSeasonRewards works the list out anew when the claim succeeds.
  rewards_ = SeasonRewards(manager);

  // The art starts with league 1, so league 3 asks for index 2.
  if (const auto* art = ClampedAt(spLeagues, static_cast<int>(currentRank) - 1)) {
    if (imgTitleLeagues) imgTitleLeagues->sprite = art->spTextLeagues;
    if (imgBgTitle) imgBgTitle->sprite = art->spBgLeagues;
    for (const auto& cup : imgCup) cup->sprite = art->spCup;
  }
  if (const auto* art = ClampedAt(spLeagues, static_cast<int>(nextRank) - 1)) {
    if (imtBgNextLeagues) imtBgNextLeagues->sprite = art->spBgNextLeagues;
    for (const auto& cup : imgCupNext) cup->sprite = art->spCup;
  }
  if (txtSTT) txtSTT->text = ToUpper(LocalisedOrdinal(rank));

  // The card shows either the reward list or the rank icon, depending on whether anything was
  // earned.
  const bool hasRewards = !rewards_.empty();
  SetShown(objRankAbove, !hasRewards);
  if (visualGiftRank) visualGiftRank->Object().SetActive(hasRewards);
  if (hasRewards && visualGiftRank) visualGiftRank->Init(rewards_);
  // The limit itself still counts as promoted: with top_up_rank 10, rank 10 picks sprite 1 and
  // rank 11 sprite 0.
  if (!hasRewards && imgRankAbove && spTickAboveRank.size() >= 2)
    imgRankAbove->sprite = spTickAboveRank[rank <= season.top_up_rank ? 1 : 0];
}

void UIRankLeaguesEndGame::OnCreate() {
  PopupUI::OnCreate();
  SetShown(objLoading, false);
  if (btnRequestClaim) btnRequestClaim->onClick.Connect(this, &UIRankLeaguesEndGame::RequestClaimGift);
  // Closing drops only the retry panel. The result card stays after a failure, so its button can
  // start another claim.
  if (btnCloseRequest) btnCloseRequest->onClick.Connect(this, [this] { SetShown(panelRequestAgain, false); });
}

void UIRankLeaguesEndGame::Initialized(RankingManager& rankingManager, Action done) {
  SetShown(objLoading, false);
  SetShown(panelRequestAgain, false);
  rankLeagues->Hide();
  resultLeagues->Hide();
  manager = rankingManager;
  const bool hasEnded = manager->IsEndLeagues();
  // The climb is animated only while the season runs; an ended one shows its standings at once.
  rankLeagues->Initialied(*manager, !hasEnded);
  rankLeagues->Show();
  // The callback goes one of two ways: it waits for the congratulation panel to close, or it runs
  // here.
  if (rankLeagues->IsShowCongratulationPanel() && rankLeagues->congratulationPanel)
    rankLeagues->congratulationPanel->OnHide = std::move(done);
  else if (done)
    done();
  if (manager->HasJoinLeagues() && hasEnded) {
    resultLeagues->Initialied(*manager, Guarded([this] { RequestClaimGift(); }));
    resultLeagues->Show();
  }
}

void UIRankLeaguesEndGame::Hide() {
  rankLeagues->Hide();
  PopupUI::Hide();
}

void UIRankLeaguesEndGame::RequestClaimGift() {
  // OnClaimAnswer takes this down on success and failure alike, and Initialized resets it on the
  // next opening.
  SetShown(objLoading, true);
  if (manager) manager->RequestClaimGiftRank(Guarded([this](int status) { OnClaimAnswer(status); }));
}

void UIRankLeaguesEndGame::OnClaimAnswer(int status) {
  SetShown(objLoading, false);
  // Nothing is granted or hidden on this path, so the season stays claimable.
  if (status < 1) {
    SetShown(panelRequestAgain, true);
    return;
  }
  if (!manager) return;
  resultLeagues->Hide();
  // Must come before the standings are filled again, since they read the league data that this
  // call updates.
  const Rewards rewards = GrantSeasonRewards(*manager);
  LogEventHub::LogSourceSink("claim_gift_leagues", true, rewards, {}, -1);
  rankLeagues->Initialied(*manager, false);
  rankLeagues->Show();
  resultLeagues->Hide();
}

}  // namespace plumfall
