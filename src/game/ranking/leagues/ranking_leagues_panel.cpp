/*
 * Fills the league standings from the manager's season data and can carry the player's row from
 * its stored place to the live one. Initialied sets the manager, resets what an earlier opening
 * left behind and, for a joined season, runs initLeagues and initRank. Lists go through BuildList,
 * which sets zones_ and listUserVisual; onProvideData reads both whenever the scroll asks for a
 * row. The manager has to be set before Season or Zones is used, because they dereference it.
 */
#include "game/ranking/leagues/ranking_leagues_panel.h"

#include <algorithm>
#include <cstdlib>

#include "core/time/mg_time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_hub.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/player_progress.h"
#include "game/data/preference.h"
#include "game/ranking/leagues/league_zones.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/player_row.h"
#include "game/ranking/ranking_helpers.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/scrolls/visual_scroll_base.h"
#include "game/ui/ui_extention.h"
#include "game/ui/widgets/group_res_ui.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

// Starts at 1, so the first animated opening shows the information; initRank then sets it to 0.
constexpr Preference<int> kShowLeaguesInfo{"isShowLeaguesInfo", 1};
constexpr int kSpacesAboveStart = 2;
constexpr Color kClimbed{0, 1, 0, 1};
constexpr Color kFallen{1, 0, 0, 1};
constexpr Color kUnchanged{1, 1, 1, 1};

// Indexes into spBGUser. The size check in initUserRanking relies on kWarnedBg being the highest.
enum BackgroundIndex { kPromotedBg = 0, kNormalBg = 1, kWarnedBg = 2 };

void SetSprite(const Handle<Image>& image, const Sprite& sprite) {
  if (image) image->sprite = sprite;
}

// The id alone decides, so a stored entry still matches the player after the name or score has
// changed.
bool IsSameUser(const DataUser& a, const DataUser& b) { return a.player_uuid == b.player_uuid; }

}  // namespace

void RankingCongratulationJoinTopLeagues::OnCreate() {
  if (!btnClose) return;
  btnClose->onClick.Connect(this, [this] {
    Hide();
    // Emptied before the call, so the callback runs at most once and may set a new one itself.
    if (Action hide = std::exchange(OnHide, nullptr)) hide();
  });
}

void RankingCongratulationJoinTopLeagues::Show(const DataUser&, int rankIndex) {
  Object().SetActive(true);
  if (const Sprite* sprite = ClampedAt(spRank, rankIndex)) SetSprite(imgRank, *sprite);
}

bool RankingLeaguesPanel::isShowLeaguesInfo() { return kShowLeaguesInfo.Get() == 1; }
void RankingLeaguesPanel::SetShowLeaguesInfo(bool isOn) { kShowLeaguesInfo.Set(isOn ? 1 : 0); }

void RankingLeaguesPanel::OnCreate() {
  for (int i = 0; i < std::ssize(groupLeaguesInfor); ++i) {
    const Handle<Button>& button = groupLeaguesInfor[i].btnInfor;
    if (!button) continue;
    // Captures the index and looks the group up on each click, so no reference into the vector has
    // to stay valid.
    button->onClick.Connect(this, [this, i] {
      if (!manager) return;
      const auto rewards = manager->GetGiftLeagues(static_cast<ELeaguesRank>(i + 1));
      // A league without rewards opens no tooltip.
      if (!rewards || rewards->empty() || !groupRes) return;
      groupRes->SetOffset(offsetLeaguesInfor);
      groupRes->SetAnchorPreview(groupLeaguesInfor[i].btnInfor->Object());
      groupRes->Initialized(*rewards);
    });
  }
  for (int i = 0; i < std::ssize(btnRankInfor); ++i) {
    btnRankInfor[i]->onClick.Connect(this,
                                     [this, i] { ShowRankGift(i, btnRankInfor[i]->Object(), offsetBtnRankInfor); });
  }
  if (!btnInfor.empty()) btnInfor[0]->onClick.Connect(this, [this] { ShowInfoRankLeagues(true); });
  if (btnInfor.size() > 1) {
    btnInfor[1]->onClick.Connect(this, [this] {
      ShowInfoRankLeagues(false);
      // Starts the animation that initRank left waiting. When the player opened the information by
      // button there is nothing waiting, and the panel just closes.
      if (Action first = std::exchange(onCloseInforRankFirst, nullptr)) first();
    });
  }
}

void RankingLeaguesPanel::OnDisable() { KillTweens(this); }

void RankingLeaguesPanel::OnUpdate() {
  if (!manager || !txtTime || !manager->HasJoinLeagues()) return;
  const DataLeagues& season = Season();
  // The counter takes a start and a length, not an end: a season from 100 to 700 is passed as 100
  // and 600.
  UIExtention::CountTime2(*txtTime, season.timeStart, season.timeEnd - season.timeStart,
                          [text = txtTime] { text->text = "FINISH"; });
}

void RankingLeaguesPanel::Hide() const {
  if (congratulationPanel) congratulationPanel->Hide();
  Object().SetActive(false);
}

void RankingLeaguesPanel::ShowInfoRankLeagues(bool isOn) const { SetShown(inforRankLeagues, isOn); }

const DataLeagues& RankingLeaguesPanel::Season() const { return manager->GetDataLeagues(); }

// The count is of players only; marker rows would make a short list seem long enough for a zone.
LeagueZones RankingLeaguesPanel::Zones(int count) const {
  const DataLeagues& season = Season();
  return {season.leagues_rank_id, count, season.top_up_rank, season.top_down_rank};
}

void RankingLeaguesPanel::Initialied(RankingManager& rankingManager, bool isAnimate) {
  manager = rankingManager;
  // Drops an animation still waiting from an earlier opening, which would otherwise start when the
  // information is next closed.
  onCloseInforRankFirst = nullptr;
  isShowCongratulationPanel_ = false;
  ShowInfoRankLeagues(false);
  SetShown(blockRaycast, false);
  if (congratulationPanel) congratulationPanel->Hide();

  const bool hasJoined = manager->HasJoinLeagues();
  SetShown(objNotJoinLeagues, !hasJoined);
  // Without a season there is no time left and no place of the player's to show.
  if (imgBgTime) imgBgTime->Object().SetActive(hasJoined);
  if (myRank) myRank->Object().SetActive(hasJoined);
  if (hasJoined) {
    myData = DataManager::Require().DataUserManager().GetDataUser();
    if (const auto* art = ClampedAt(spLeagues, static_cast<int>(Season().leagues_rank_id) - 1)) {
      SetSprite(imgCup, art->spCupLeagues);
      SetSprite(imgTextLeagues, art->spTextLeagues);
      SetSprite(imgBgTitle, art->spBgLeagues);
      SetSprite(imgBgTime, art->spBgTime);
    }
    initLeagues();
    initRank(isAnimate);
  }
  // Runs without a joined season too, as it needs only the manager.
  initUpRank();
}

void RankingLeaguesPanel::initUpRank() const {
  const int up = manager->upRankLeaguesToDay();
  if (txtUpRank) {
    // The text carries no sign; colour and arrow tell the direction. A change of -3 reads as 3 in
    // red with the down arrow, and 0 is white with the up arrow.
    txtUpRank->text = Localised("league_ranks", std::abs(up));
    txtUpRank->color = up > 0 ? kClimbed : up < 0 ? kFallen : kUnchanged;
  }
  if (spArrowUpRank.size() >= 2) SetSprite(imgArrowUpRank, spArrowUpRank[up >= 0 ? 1 : 0]);
}

void RankingLeaguesPanel::initLeagues() const {
  const DataLeagues& season = Season();
  const int current = static_cast<int>(season.leagues_rank_id);
  for (int i = 0; i < std::ssize(groupLeaguesInfor); ++i) {
    const GroupLeaguesInfor& group = groupLeaguesInfor[i];
    const int league = i + 1;
    // A league without an entry counts as unclaimed and keeps its chest.
    const bool isClaimed = std::ranges::any_of(season.is_claimed_leagues_rank, [&](const DataClaimGiftLeagues& entry) {
      return static_cast<int>(entry.leagues_rank_id) == league && entry.is_claimed;
    });
    // In league 3, steps 4 and up are dimmed, step 3 is outlined and steps 1 and 2 are neither.
    SetShown(group.objDeactive, league > current);
    SetShown(group.objActive, league == current);
    if (spArrowLeagues.size() >= 2) SetSprite(group.imgArrow, spArrowLeagues[league == current ? 1 : 0]);
    SetShown(group.objGift, !isClaimed);
    SetShown(group.objTick, isClaimed);
  }
}

int RankingLeaguesPanel::IndexOfPlayer(const std::vector<DataUser>& players) const {
  const auto found = std::ranges::find_if(players, [&](const DataUser& user) { return IsSameUser(user, myData); });
  return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

std::vector<DataUser> RankingLeaguesPanel::WithPlayerAt(const std::vector<DataUser>& players) const {
  std::vector<DataUser> list = players;
  // The stored entry goes first, or the player would be listed twice.
  std::erase_if(list, [&](const DataUser& user) { return IsSameUser(user, myData); });
  // Limited to the shortened list. With five stored players including this one, four remain, and a
  // live index of 6 becomes 4, which is the end.
  const int index = std::min(manager->getIdxRankLeagues(), static_cast<int>(list.size()));
  list.insert(list.begin() + index, myData);
  return list;
}

void RankingLeaguesPanel::initRank(bool isAnimate) {
  const std::vector<DataUser>& players = Season().players;
  // An empty season has no list to build, so only the player's own row is filled.
  if (players.empty()) {
    initUserRanking(*myRank, myData, kRankIndexWithoutPlayers);
    return;
  }
  if (isAnimate && isShowLeaguesInfo()) {
    SetShowLeaguesInfo(false);
    ShowInfoRankLeagues(true);
    // The stored standings stand behind the information, and the climb starts from them once it is
    // closed.
    showLastRank();
    onCloseInforRankFirst = Guarded([this] { showAnimRank(); });
    return;
  }
  if (isAnimate) return showAnimRank();
  SetShown(blockRaycast, false);
  BuildList(WithPlayerAt(players), manager->getIdxRankLeagues());
}

void RankingLeaguesPanel::showLastRank() {
  const std::vector<DataUser>& players = Season().players;
  BuildList(players, IndexOfPlayer(players));
}

void RankingLeaguesPanel::BuildList(const std::vector<DataUser>& players, int rankIndex) {
  // Both members are set before the scroll is initialised, because its row callback reads them.
  zones_ = Zones(static_cast<int>(players.size()));
  listUserVisual = zones_->WithMarkers(players);
  // A player missing from the list has index -1, and the list then starts at the top.
  const int start = rankIndex < 0 ? 0 : zones_->DisplayPosition(rankIndex);
  scroll->Initialized(static_cast<int>(listUserVisual.size()),
                      Guarded([this](GameObject& row, int position) { onProvideData(row, position); }), start,
                      kSpacesAboveStart);
  initUserRanking(*myRank, myData, rankIndex);
}

void RankingLeaguesPanel::showAnimRank() {
  // A copy, so that updating the manager's standings below can't change the list being compared.
  const std::vector<DataUser> old = Season().players;
  const int oldIndex = IndexOfPlayer(old);
  // Read again, because this may run well after Initialied, when the information panel is closed.
  myData = DataManager::Require().DataUserManager().GetDataUser();
  const int liveScore = myData.game_info.score_leagues;
  // Must be read before the next line replaces it with the live score.
  const int shownScore = PlayerProgress::lastLeagueScoreDisplay();
  PlayerProgress::SetLastLeagueScoreDisplay(liveScore);
  // A stored list without the player has no row to carry: it shows the live standings at once.
  if (oldIndex < 0) {
    SetShown(blockRaycast, false);
    BuildList(WithPlayerAt(old), manager->getIdxRankLeagues());
    return;
  }

  std::vector<DataUser> fresh = WithPlayerAt(LogEventHub::CloneDeep(old));
  const int newIndex = IndexOfPlayer(fresh);
  BuildList(old, oldIndex);
  // BuildList gives the player's row the live score; this puts back the one shown last time, to
  // match the old place.
  if (UIRankUser* row = scroll->GetChildStart().second) row->SetScore(shownScore);
  if (newIndex == oldIndex) {
    SetShown(blockRaycast, false);
    return;
  }
  // Stored before the scroll begins, so the new order is kept even if the end callback never runs.
  manager->UpdateRankLeagues(fresh);
  // The target row comes from the new list's zones, while zones_ stays with the old list, whose
  // rows are still on show until the scroll ends.
  const int end = Zones(static_cast<int>(fresh.size())).DisplayPosition(newIndex);
  // The new list is captured by value, since the local one is gone by the time the scroll ends.
  // Zones and rows are replaced before Refresh asks for them.
  scroll->ScrollToEnd(end, Guarded([this, fresh, newIndex] {
                        manager->UpdateRankLeagues(fresh);
                        zones_ = Zones(static_cast<int>(fresh.size()));
                        listUserVisual = zones_->WithMarkers(fresh);
                        scroll->Refresh();
                        initUserRanking(*myRank, myData, newIndex);
                        SetShown(blockRaycast, false);
                      }));
}

void RankingLeaguesPanel::onProvideData(GameObject& row, int position) const {
  auto& user = row.Require<UIRankUser>();
  const DataUser& entry = listUserVisual.at(static_cast<size_t>(position));
  // WithMarkers inserts default entries, so an empty id means a marker. The promotion marker has
  // no marker before it, so its row equals top_up_rank; elsewhere it is the warning.
  if (entry.player_uuid.empty()) {
    user.VisualZone(position == Season().top_up_rank ? RowZone::PromotionMarker : RowZone::WarningMarker);
    return;
  }
  // Needed for players too, as the same row object may have shown a marker before.
  user.VisualZone(RowZone::Normal);
  initUserRanking(user, entry, zones_->RankIndexAt(position));
}

void RankingLeaguesPanel::initUserRanking(UIRankUser& row, const DataUser& user, int rankIndex) const {
  const bool isPlayer = IsSameUser(user, myData);
  row.SetBaseInfor(user, isPlayer, user.game_info.has_golden_name);
  // The player's own entry in the list may be out of date, so the live score is used for it.
  row.SetScore(isPlayer ? myData.game_info.score_leagues : user.game_info.score_leagues);
  // zones_ is still unset when the player's row is filled for a season without players.
  if (row.imgBg && zones_ && spBGUser.size() > kWarnedBg) {
    int background = kNormalBg;
    // IsPromoted compares only with the limit, so HasPromotion has to confirm that the zone
    // exists. The warning is tested second and wins if a short list puts a rank in both.
    if (zones_->IsPromoted(rankIndex) && zones_->HasPromotion()) background = kPromotedBg;
    if (zones_->IsWarned(rankIndex) && zones_->HasWarning()) background = kWarnedBg;
    row.imgBg->sprite = spBGUser[background];
  }
  const Handle<Text> rankText = row.txtRank();
  // Index 2 shows the third medal and hides the number; index 3 hides the medal and shows 4. Both
  // are set on each call, since a row may have held another rank.
  const bool hasMedal = row.imgRank && rankIndex >= 0 && rankIndex < std::ssize(spRank);
  if (hasMedal) row.imgRank->sprite = spRank[static_cast<size_t>(rankIndex)];
  if (row.imgRank) row.imgRank->Object().SetActive(hasMedal);
  if (rankText) {
    rankText->Object().SetActive(!hasMedal);
    rankText->text = RankingNumber(rankIndex + 1);
  }
  SetShown(row.objPlayer, isPlayer);
}

void RankingLeaguesPanel::ShowRankGift(int rankIndex, GameObject& anchor, Vec2 offset) const {
  if (!manager || !groupRes) return;
  // Rewards are looked up by rank from 1, in the player's current league: the first medal has
  // index 0 and asks for rank 1.
  const auto rewards = manager->GetGiftRank(Season().leagues_rank_id, rankIndex + 1);
  if (!rewards || rewards->empty()) return;
  groupRes->SetOffset(offset);
  groupRes->SetAnchorPreview(anchor);
  groupRes->Initialized(*rewards);
}

}  // namespace plumfall
