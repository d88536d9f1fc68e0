/*
 * Shows the ranking page: a chosen tab fetches its list, works out the player's place from live
 * progress and fills the matching panel. The panel merges the player into the list, puts the
 * leaders on the podium and gives the rest to a recycling scroll. Binding the tabs may be
 * repeated, since old connections are dropped first. The player's record is shared and is updated
 * along the way.
 */
#include "game/ranking/lists/ui_ranking.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/data/user_manager.h"
#include "game/ranking/leagues/league_end_game.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/player_row.h"
#include "game/ranking/ranking_manager.h"

namespace plumfall {
namespace {

// The player's row says no more than this.
constexpr int kPlayerRankShownUpTo = 99;

// Returns the stored record itself, so what callers write to it stays.
DataUser& Player() { return DataManager::Require().DataUserManager().GetDataUser(); }

int ValueFor(const DataUser& user, bool isClassic) {
  return isClassic ? user.game_info.classic_high_score : user.game_info.level;
}

}  // namespace

int RankingGlobalPanel::ValueOf(const DataUser& user) const { return ValueFor(user, isClassicRank); }

// Expects the list sorted from the highest value down, because the player goes in before the first
// lower value. `playerIndex` sets the rank only when no user is lower; the player then appears in
// the own row alone.
void RankingGlobalPanel::Initialied(UIRanking& screen, std::vector<DataUser> list, int playerIndex, bool isClassic) {
  isClassicRank = isClassic;
  uiRanking = screen;
  DataUser& myData = Player();

  users = std::move(list);
  // The list may hold an older copy of the player, which would show twice beside the live one.
  std::erase_if(users, [&](const DataUser& user) { return user.player_uuid == myData.player_uuid; });
  const auto below = std::ranges::find_if(users, [&](const DataUser& user) { return ValueOf(user) < ValueOf(myData); });
  int playerRank = playerIndex + 1;
  if (below != users.end()) {
    // For 50, 40, 40 and 30 with the player at 40, the first lower value is at index 3. The player
    // gets rank 4, and the user with 30 moves to rank 5.
    playerRank = static_cast<int>(below - users.begin()) + 1;
    users.insert(below, myData);
    int rank = 0;
    for (DataUser& user : users) user.game_info.rank = ++rank;
  }
  // The list holds a copy of the record, so the original needs its rank too, for the player's own
  // row.
  myData.game_info.rank = playerRank;

  // A list shorter than the top rows leaves the rest of them empty.
  const size_t topCount = std::min(userRankTop.size(), users.size());
  for (size_t k = 0; k < userRankTop.size(); ++k) {
    userRankTop[k]->Object().SetActive(k < topCount);
    if (k < topCount) initUserRanking(*userRankTop[k], users[k]);
  }
  // The users on the podium leave the list, so the scroll goes on where it ends: with three top
  // rows, ten users leave seven.
  users.erase(users.begin(), users.begin() + static_cast<std::ptrdiff_t>(topCount));

  // The scroll's callback looks rows up in `users` by index, so the list must keep the size given
  // here until the next Initialize.
  scroll->Initialize(static_cast<int>(users.size()), Guarded([this](GameObject& row, int index) {
                       initUserRanking(row.Require<UIRankUser>(), users.at(index));
                     }));
  initUserRanking(*myRank, myData);
}

void RankingGlobalPanel::initUserRanking(UIRankUser& row, const DataUser& user) const {
  const bool isPlayer = user.player_uuid == Player().player_uuid;
  row.SetBaseInfor(user, isPlayer, user.game_info.has_golden_name);
  row.SetTextLevel(ValueOf(user));
  if (const Handle<Text> rank = row.txtRank()) {
    const int value = user.game_info.rank;
    // Only the player's rank is cut short: 99 is written as a number and 100 as "100+".
    rank->text = isPlayer && value > kPlayerRankShownUpTo ? "100+" : RankingNumber(value);
  }
  if (row.imgRank) row.imgRank->Object().SetActive(false);
  if (row.objPlayer) row.objPlayer->SetActive(isPlayer);
}

void TabRankButton::Initialize(int tabIndex) {
  index = tabIndex;
  // Deselect sets the outline to 0, so the check keeps a repeated Initialize from storing that 0
  // over the real width.
  if (label && label->outlineWidth > 0) outlineWidth_ = label->outlineWidth;
  // Bound once, however often its screen binds its tabs.
  button->onClick.Disconnect(this);
  button->onClick.Connect(this, [this] { OnSelected.Emit(index); });
}

void TabRankButton::Select() const {
  backGroundImg->color = Color{1, 1, 1, 1};
  if (!label) return;
  label->color = colors[1];
  label->outlineWidth = outlineWidth_;
}

void TabRankButton::Deselect() const {
  backGroundImg->color = Color{1, 1, 1, 0};
  if (!label) return;
  label->color = colors[0];
  label->outlineWidth = 0;
}

void UIRanking::Initialize(ScreenUI& menu) {
  MenuTabPanel::Initialize(menu);
  Initialized(false);
}

void UIRanking::Active() {
  MenuTabPanel::Active();
  Show({});
}

RankingManager* UIRanking::manager() const { return GameStatus::GetManagerComponent<RankingManager>(); }

void UIRanking::Initialized(bool) {
  for (int i = 0; i < std::ssize(tabRankButtons); ++i) {
    tabRankButtons[i]->Initialize(i);
    // Both the menu and the ranking button bind the tabs; without the disconnect, one click would
    // build the list more than once.
    tabRankButtons[i]->OnSelected.Disconnect(this, &UIRanking::OnSelectTab);
    tabRankButtons[i]->OnSelected.Connect(this, &UIRanking::OnSelectTab);
  }
}

void UIRanking::Show(Action hide) {
  onHide = std::move(hide);
  Object().SetActive(true);
  OnSelectTab(0);
}

void UIRanking::OnSelectTab(int index) {
  for (int i = 0; i < std::ssize(tabRankButtons); ++i) {
    if (i == index)
      tabRankButtons[i]->Select();
    else
      tabRankButtons[i]->Deselect();
  }
  BuildTab(index == 0 ? RankingTab::Global : RankingTab::Classic);
}

void UIRanking::BuildTab(RankingTab tab) {
  if (objLoading) objLoading->SetActive(false);
  // All panels are hidden before anything can fail, so an early return leaves no list of another
  // tab on screen.
  for (const auto& panel : rankGlobals) panel->Hide();
  RankingManager* ranking = manager();
  if (!ranking) return;

  const bool isClassic = tab == RankingTab::Classic;
  const auto sorted = [&] { return isClassic ? ranking->GetRankingClassic() : ranking->GetRankingGlobal(); };
  auto record = sorted();
  if (!record) {
    const auto* generator = GameStatus::GetManagerComponent<UserManager>();
    if (!generator) return;
    // Without a stored record, a generated one is stored and read back through the same getter, so
    // both cases go on alike. If that still gives nothing, the tab stays empty.
    ranking->SetRankingGlobal(generator->GetFakeRankingGlobal());
    record = sorted();
    if (!record) return;
  }

  // The live progress goes into the shared record before the count below, and the panel compares
  // with the same record afterwards.
  DataUser& player = Player();
  if (isClassic)
    player.game_info.classic_high_score = PlayerProgress::HighScoreClassicMode();
  else
    player.game_info.level = PlayerProgress::Level();

  // The player comes after every user with the same value.
  int playerIndex = 0;
  for (const DataUser& user : record->global_rank) {
    if (ValueFor(user, isClassic) >= ValueFor(player, isClassic)) ++playerIndex;
  }
  RankingGlobalPanel& panel = *rankGlobals[static_cast<size_t>(tab)];
  // The users are moved out of the record here, so the count has to be finished first.
  panel.Initialied(*this, std::move(record->global_rank), playerIndex, isClassic);
  panel.Show();
}

void UIRanking::RequestClaimGift() {
  if (objLoading) objLoading->SetActive(true);
  RankingManager* ranking = manager();
  if (!ranking) return;
  ranking->RequestClaimGiftRank(Guarded([this](int status) {
    if (objLoading) objLoading->SetActive(false);
    // A status below 1 grants nothing.
    if (status < 1) return;
    // The manager is looked up again because the reply may come after the one that sent the
    // request has gone.
    if (RankingManager* season = manager()) GrantSeasonRewards(*season);
  }));
}

}  // namespace plumfall
