/*
 * Runs the challenge's screen: its rounds, leaderboard, countdown and replay offers. Each opening
 * goes through ReloadDataInMain, which either starts the first window with the rules or tops up
 * the leaderboard and, if a window has ended, lays its result over the screen. Buttons that play
 * or buy rounds call PresentEndedWindow first, and the two full replays call it again once their
 * question is accepted. The state lives behind the static functions of RankingChallengeManager, so
 * the cells and texts have to be set up again after each change to it.
 */
#include "game/ranking/challenge/ui_main_screen_ranking_challenge.h"

#include "base/format.h"
#include "base/saturating.h"
#include "engine/animation/figure.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/data/wallet.h"
#include "game/flow/game_manager.h"
#include "game/ranking/challenge/challenge_cells.h"
#include "game/ranking/challenge/challenge_popups.h"
#include "game/ranking/challenge/config_ranking_challenge.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

using Challenge = RankingChallengeManager;

int TicketPrice() { return ConfigRankingChallenge::Require().GetTicketReplay(); }

// The ad is shown for the window that the screen holds, and its reward buys the replay for that window even when it
// lands after the window's end: the rounds are then owed, and played before its result. Only the claim of that
// result begins another window, and the result is not presented while the ad is up.
void WatchAdToReplay(Action onEarned) {
  AdsHelperWrapper::ShowGift(Challenge::kReplayPlace, [onEarned = std::move(onEarned)](AD_State state) {
    // An ad that ends in any other state drops the action, so nothing is bought and no round
    // starts.
    if (state == AD_State::AD_REWARD_OK) onEarned();
  });
}

// Ties count as lowest, since only a strictly smaller score rules a round out. With scores of 300,
// 120, 120 and 500, the second and the third round both qualify.
bool IsLowestRound(int index) {
  for (int round = 0; round < Challenge::CountRound; ++round) {
    if (Challenge::GetScoreRound(round) < Challenge::GetScoreRound(index)) return false;
  }
  return true;
}

}  // namespace

void BtnRankChallenge::OnCreate() { btn_RankChallenge->onClick.Connect(this, openRankChallenge); }

void BtnRankChallenge::OnStart() {
  btn_RankChallenge->Object().SetActive(ConfigRankingChallenge::Require().IsActiveMode());
}

void BtnRankChallenge::openRankChallenge() { ShowPopup<UIMainScreenRankingChallenge>(); }

void RoundCell::OnCreate() { btn_ReplayTurn->onClick.Connect(this, &RoundCell::ReplayTurn); }

void RoundCell::Initialized(int index, UIMainScreenRankingChallenge& uiMain) {
  index_ = index;
  uiMain_ = uiMain;
  const std::string round = Localised("challenge_round_x", index + 1);
  txt_retry->text = Localised("challenge_retry");
  txt_Off->text = txt_On->text = Format("{}\r\n<size=25>{}</size>", round, Localised("challenge_round_start"));
  txt_Score->text = txt_Score_Ads->text =
      Format("{}\r\n<size=20>{}</size>", round, Challenge::Convert(Challenge::GetScoreRound(index)));
  const Handle<GameObject> shown = CurrentLook();
  // One pass switches the chosen look on and the other three off, so a cell set up again keeps
  // nothing of its former look.
  for (const auto& look : {obj_DontActive, obj_Active, obj_Core, obj_ActiveAds}) look->SetActive(look == shown);
}

// The order of the tests matters: an owed replay comes first, then a replay already counted, then
// the normal course of the rounds.
Handle<GameObject> RoundCell::CurrentLook() const {
  const int next = Challenge::RoundPlayCurrent();
  // A replay that was paid for and not yet played is offered as the next round.
  if (Challenge::IsPlayRoundAgain()) return index_ == next ? obj_Active : obj_Core;
  // From the first counted replay on, the cells show as played and none offers an ad, not even the
  // lowest.
  if (Challenge::TurnPlayAgain() >= 1) return obj_Core;
  if (index_ == next) return obj_Active;
  // With next at 2, rounds 0 and 1 show as played, round 2 was caught by the line above, and round
  // 3 is locked. Once next reaches CountRound there is nothing left to lock, and the lowest round
  // gets the offer below.
  if (next < Challenge::CountRound) return index_ > next ? obj_DontActive : obj_Core;
  return IsLowestRound(index_) ? obj_ActiveAds : obj_Core;
}

void RoundCell::ReplayTurn() {
  if (uiMain_->PresentEndedWindow()) return;
  WatchAdToReplay(Guarded([this] {
    // Bought before play is joined, so that the round is already owed when the mode starts.
    Challenge::BuyRoundAgain(index_);
    uiMain_->JoinPlay();
  }));
}

void ScrollController::Init() const { recyclableScrollRect->Initialize(GetItemCount(), SetCell); }

void ScrollController::Refresh() const { recyclableScrollRect->SetCount(GetItemCount()); }

int ScrollController::GetItemCount() { return static_cast<int>(Challenge::ListDataUser().size()); }

void ScrollController::SetCell(GameObject& cell, int index) {
  // The index comes from the count last given to the list, so a change in the number of users
  // needs Init or Refresh before cells are filled again.
  cell.Require<CellUser>().SetUpDataUser(Challenge::ListDataUser().at(index), index, false);
}

void AnimationEvent::OnCreate() {
  // The event is not examined: whichever one the figure sends ends the loading.
  animator->OnEvent.Connect(this, [this](const FigureEvent&) { EndLoading(); });
}

// The clip loops, so without an event in it the loading would go on until something else called
// EndLoading.
void AnimationEvent::BeginLoading() const { animator->Play(kClip, Repeat::Loop); }

void AnimationEvent::EndLoading() const { animator->PlayEmpty(0); }

void UIMainScreenRankingChallenge::Initialize(UIManager& manager) {
  using Screen = UIMainScreenRankingChallenge;
  PopupUI::Initialize(manager);
  btn_Close->onClick.Connect(this, &Screen::ClosePopup);
  btn_Tutorial->onClick.Connect(this, &Screen::ShowTutorial);
  btn_Join->onClick.Connect(this, &Screen::Join);
  btn_ReplayAds->onClick.Connect(this, &Screen::ReplayByAds);
  btn_ReplayTicket->onClick.Connect(this, &Screen::ReplayByTicket);
  scrollController->recyclableScrollRect->View().onEndDrag.Connect(this, &Screen::CheckReload);
}

void UIMainScreenRankingChallenge::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  StartRoutine(ShowTimeLeft());
  ReloadDataInMain();
}

void UIMainScreenRankingChallenge::OnApplicationPause(bool paused) {
  if (paused) return;
  txt_TimeCountDown->text = Challenge::TimeStringCurrent();
  PresentEndAsItComes();
}

Routine UIMainScreenRankingChallenge::ShowTimeLeft() {
  for (;;) {
    txt_TimeCountDown->text = Challenge::TimeStringCurrent();
    // The wait stands before the check because Show calls ReloadDataInMain itself, which presents
    // a window that had ended before the opening.
    co_await WaitSeconds(1);
    PresentEndAsItComes();
  }
}

void UIMainScreenRankingChallenge::PresentEndAsItComes() {
  if (!Challenge::Require().listPopupOpen.empty() || AdsHelperWrapper::IsShowingFullScreenAd()) return;
  if (UIManager::Require().OnlyPopupShowing() != Handle<PopupUI>(this)) return;
  PresentEndedWindow();
}

void UIMainScreenRankingChallenge::ReloadDataInMain() {
  if (Challenge::IsTutorialRank()) {
    // The first visit has no earlier window, so it skips the result and goes straight to a new
    // challenge.
    OpenRules(true, true);
    return ShowNewChallenge();
  }
  Challenge::SetDataUser(false);
  // There is no return here: the screen is still filled with the ended window's figures beneath
  // the result popup.
  if (Challenge::IsShowPopupResultRankChallenge()) ShowResult();
  SetUpMainPlayer(false);
  scrollController->Init();
}

void UIMainScreenRankingChallenge::OpenRules(bool isInit, bool isStart) const {
  if (const auto rules = Challenge::Require().ShowPopup<UITutorialRankingChallenge>(*transformSpawn)) {
    rules->Initialized(isInit, isStart);
  }
}

void UIMainScreenRankingChallenge::ShowResult() {
  if (const auto result = Challenge::Require().ShowPopup<UIResultRakingChallenge>(*transformSpawn)) {
    // The next window starts from this callback alone. Until it runs, the ended window's scores
    // stay as they are.
    result->Initialized(*transformSpawn, Guarded([this] { StartNextWindow(); }));
  }
}

void UIMainScreenRankingChallenge::StartNextWindow() {
  OpenRules(false, true);
  // Has to come before ShowNewChallenge, which writes the time left to the screen.
  Challenge::SetTimeEndRankChallenge(false);
  ShowNewChallenge();
}

void UIMainScreenRankingChallenge::ShowNewChallenge() {
  // Before the reset: the first rivals are matched to the best total of the window that has ended.
  Challenge::SetDataUser(true);
  SetUpMainPlayer(true);
  // Init rather than Refresh, since the rows belong to new rivals and the old scroll position
  // means nothing for them.
  scrollController->Init();
  txt_TimeCountDown->text = Challenge::TimeStringCurrent();
}

void UIMainScreenRankingChallenge::SetUpMainPlayer(bool isNewChallenge) {
  // The reset runs before the cells and totals below are filled, or they would show the scores of
  // the previous window.
  if (isNewChallenge) {
    Challenge::SetScoreHigh(0);
    SetDFMainRanking();
  }
  for (int round = 0; round < std::ssize(listRoundCell); ++round) listRoundCell[round]->Initialized(round, *this);
  ResetData();
  // Joining and replaying exclude each other. With four rounds, a current round of 3 still shows
  // the join button, and 4 shows the two replay buttons instead.
  const bool hasRoundLeft = Challenge::RoundPlayCurrent() < Challenge::CountRound;
  btn_Join->Object().SetActive(hasRoundLeft);
  btn_ReplayAds->Object().SetActive(!hasRoundLeft);
  btn_ReplayTicket->Object().SetActive(!hasRoundLeft);
  ShowTicketPrice();
}

void UIMainScreenRankingChallenge::ShowTicketPrice() const {
  // The same test as in ReplayByTicket, so the warning colour means that a press leads to the
  // shop. At a price of 3, two tickets give the warning colour and three give white.
  const char* color = Wallet::Ticket() < TicketPrice() ? "#FB6206" : "#FFFFFF";
  txt_CountTicketReplay->text = Format("<color={}>{}</color>", color, TicketPrice());
}

void UIMainScreenRankingChallenge::SetDFMainRanking() { Challenge::ResetRounds(); }

void UIMainScreenRankingChallenge::ResetData() const {
  animator->BeginLoading();
  txt_ScoreHigh->text = Challenge::Convert(Challenge::ScoreHigh());
  txt_ScoreCurrent->text = Challenge::Convert(Challenge::ScoreCurrent());
  // The stored rank counts from 0, so the leader's 0 is shown as first.
  const int rank = Challenge::RankCurrent() + 1;
  txt_RankCurrent->text = LocalisedOrdinal(rank, Challenge::Convert(rank));
}

void UIMainScreenRankingChallenge::Join() {
  if (!PresentEndedWindow()) JoinPlay();
}

bool UIMainScreenRankingChallenge::PresentEndedWindow() {
  // Without the first test, ReloadDataInMain would take its tutorial branch and begin a new
  // challenge where a result was expected.
  if (Challenge::IsTutorialRank() || !Challenge::IsShowPopupResultRankChallenge()) return false;
  ReloadDataInMain();
  return true;
}

void UIMainScreenRankingChallenge::JoinPlay() {
  // Hides the screen through the callback rather than at the press, and with Hide instead of
  // ClosePopup, so that the action given to SetOnClose does not run when a round takes over.
  GameManager::Require().PlayRankingMode(Guarded([this] { Hide(); }));
}

void UIMainScreenRankingChallenge::ClosePopup() {
  Hide();
  TakeAndCall(onClosePopup_);
}

void UIMainScreenRankingChallenge::ReplayByAds() {
  if (PresentEndedWindow()) return;
  // The window may end while the question is open.
  ConfirmReplay(Guarded([this] {
    if (!PresentEndedWindow()) WatchAdToReplay(Guarded([this] { replayMode(); }));
  }));
}

void UIMainScreenRankingChallenge::ReplayByTicket() {
  if (PresentEndedWindow()) return;
  // The shop's callback only recolours the price. The player presses the button again to start the
  // replay.
  if (Wallet::Ticket() < TicketPrice()) return OpenMiniShop(ShopGoods::Tickets, Guarded([this] { ShowTicketPrice(); }));
  ConfirmReplay(Guarded([this] {
    // Checked a second time before the charge, because the window may end while the question is
    // open, and then no ticket may be taken.
    if (PresentEndedWindow()) return;
    // AddTicket takes the change in the balance, so a price of 3 is passed as -3. The saturating
    // subtraction keeps the negation within the range of int for any configured price.
    Wallet::AddTicket(SaturatingSubtract(0, TicketPrice()), Challenge::kReplayPlace);
    replayMode();
  }));
}

void UIMainScreenRankingChallenge::ConfirmReplay(Action onAccept) {
  Challenge::Require().ShowPopup<UIQuestPlayAgain>(*transformSpawn)->InitData(std::move(onAccept));
}

void UIMainScreenRankingChallenge::replayMode() {
  // In the frame of the payment, so that the rounds it buys are owed from then on.
  Challenge::BuyEveryRoundAgain();
  // Only shows the rounds as they now stand. Unlike RoundCell::ReplayTurn, it does not start play,
  // so the player still has to join.
  ReloadDataInMain();
}

void UIMainScreenRankingChallenge::CheckReload() const {
  if (isReloadScollView) ResetMapMain();
}

void UIMainScreenRankingChallenge::ResetMapMain() const {
  // Runs before the two calls below, because the list takes its new row count from the topped-up
  // leaderboard.
  Challenge::SetDataUser(false);
  ResetData();
  scrollController->Refresh();
}

}  // namespace plumfall
