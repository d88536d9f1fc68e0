/*
 * Holds two saved records, the global user list and the league season, and answers questions about
 * them from memory. A backend reply replaces the user list, is saved and then goes to the caller;
 * the sorted lists are built from it on request. The league part works out the player's place from
 * live scores and compares it with the place noted at the start of the day. That daily place and
 * the x-cup's marks are kept as preferences, apart from both files.
 */
#include "game/ranking/ranking_manager.h"

#include <algorithm>
#include <numeric>

#include "base/archive.h"
#include "base/format.h"
#include "base/random.h"
#include "core/events/game_event.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "game/backend/api_hub.h"
#include "game/data/claim_mark.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/preference.h"

namespace plumfall {
namespace {

constexpr Preference<int> kLastRankToday{"last_rank_leagues_today"};
constexpr Preference<int> kXCupClaimedToday{"has_claim_xcup_leagues_today"};
constexpr Preference<int64_t> kLastXCupTime{"last_time_xcup_leagues"};
constexpr ClaimMark kSeasonClaim{"leagues_gift_claimed"};

// A player without a stored place ranks somewhere in this span, the last excluded.
constexpr int kUnplacedRankLow = 800;
constexpr int kUnplacedRankHigh = 1000;
constexpr int kXCupFirstLevel = 10;
constexpr int kXCupLevelStep = 4;
constexpr int64_t kXCupLoginAgeMs = 10 * 60'000;

const DataUser& Player() { return DataManager::Require().DataUserManager().GetDataUser(); }

bool IsSameUser(const DataUser& user, const std::string& uuid) { return user.player_uuid == uuid; }

}  // namespace

void DB_GiftLeagues::Fields(Archive& a) {
  a.Field("leaguesRank", leaguesRank);
  a.ArrayField("giftRank", giftRank);
  a.ArrayField("giftLeagues", giftLeagues);
}

void RankingManager::OnCreate() {
  RegisterListener();
  dataLeagues = SaveLoadUtil::LoadData<DataLeagues>(FILE_DATA_LEAGUES).value_or(DataLeagues{});
  // Must come after the league file is loaded, because both the claim's name and the entry to mark
  // are taken from dataLeagues. The callback does the same work as ClaimGiftLeagues, recording
  // first and then saving, and returns whether the save succeeded.
  kSeasonClaim.Settle(ClaimName(), [this] {
    RecordClaim();
    return saveDataLeagues();
  });
  dataRankingGlobal = SaveLoadUtil::LoadData<DataRankingGlobal>(FILE_DATA_RANKING_GlOBAL).value_or(DataRankingGlobal{});
}

void RankingManager::RegisterListener() {
  // The flag keeps the handler connected once at most, so a day change is not handled twice.
  if (hasRegisterEvent) return;
  hasRegisterEvent = true;
  GameEvent::OnNewDay->Connect(this, &RankingManager::onNewDay);
}

void RankingManager::RemoveListener() {
  if (!hasRegisterEvent) return;
  hasRegisterEvent = false;
  GameEvent::OnNewDay->Disconnect(this, &RankingManager::onNewDay);
}

// Notes the place that upRankLeaguesToDay measures against and opens the x-cup for the new day.
// Without a season the old place stays stored, but upRankLeaguesToDay gives 0 then and does not
// read it.
void RankingManager::onNewDay() const {
  if (HasJoinLeagues()) RefreshRankLeagues();
  kXCupClaimedToday.Set(0);
}

// Sorts indexes instead of users, so the stored order survives and can break ties at the next
// call. Stored levels 5, 9, 5 give the order 1, 0, 2, and the stored entries get the ranks 2, 1,
// 3: equal values still get different ranks. Both public lists write to the same rank field, so
// the stored ranks follow whichever was built last, while a returned copy keeps its own.
std::optional<DataRankingGlobal> RankingManager::Sorted(int DataGame::*value) {
  if (dataRankingGlobal.global_rank.empty()) return std::nullopt;
  std::vector<DataUser>& stored = dataRankingGlobal.global_rank;
  std::vector<size_t> order(stored.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return stored[i].game_info.*value; });

  DataRankingGlobal sorted;
  sorted.player_global_rank = dataRankingGlobal.player_global_rank;
  sorted.global_rank.reserve(stored.size());
  int rank = 0;
  for (const size_t i : order) {
    // Written before the copy is made, so that the returned user carries the new rank too.
    stored[i].game_info.rank = ++rank;
    sorted.global_rank.push_back(stored[i]);
  }
  return sorted;
}

std::optional<DataRankingGlobal> RankingManager::GetRankingGlobal() { return Sorted(&DataGame::level); }
std::optional<DataRankingGlobal> RankingManager::GetRankingClassic() { return Sorted(&DataGame::classic_high_score); }

void RankingManager::SetRankingGlobal(DataRankingGlobal record) {
  dataRankingGlobal = std::move(record);
  // Read from the stored record, since the parameter has been moved from. The rank is the one that
  // came with the entry, not a place counted in the list.
  const auto& player = dataRankingGlobal.player_global_rank;
  const int rank = player ? player->game_info.rank : SharedRandom().Range(kUnplacedRankLow, kUnplacedRankHigh);
  DataManager::Require().DataUserManager().SetRankingGlobal(rank);
  saveDataRankingGlobal();
}

void RankingManager::RequestGetRankGlobal(std::function<void(const DataRankingGlobal&)> cb) {
  auto* hub = GameStatus::GetManagerComponent<APIHub>();
  auto answer = Guarded([this, cb](const DataRankingGlobalReceive* reply) {
    // A missing, unsuccessful or empty reply leaves the stored list alone, and cb then gets the
    // old one.
    if (reply && reply->success && reply->data) SetRankingGlobal(*reply->data);
    if (cb) cb(dataRankingGlobal);
  });
  // Without a hub the null reply takes the failure path at once, so cb runs before this method
  // returns.
  if (!hub) return answer(static_cast<const DataRankingGlobalReceive*>(nullptr));
  hub->RequestGetRankingGlobal(answer);
}

// Changes the level of the player's separate entry only; its rank and the users in global_rank
// stay as they are. An unchanged level returns early and spares a write of the file.
void RankingManager::UpdateLocalRankingPlayer(const DataUser& myData) {
  auto& entry = dataRankingGlobal.player_global_rank;
  if (!entry || entry->game_info.level == myData.game_info.level) return;
  entry->game_info.level = myData.game_info.level;
  saveDataRankingGlobal();
}

bool RankingManager::HasJoinLeagues() const { return dataLeagues.timeStart > 0 && dataLeagues.timeEnd > 0; }

// A timeEnd of 0 also counts as timed out, so HasJoinLeagues is what tells a finished season from
// none.
bool RankingManager::IsTimeOutLeagues() const { return dataLeagues.timeEnd < MGTime::GetUtcTime(); }

// Counts the others up to the first lower score, which relies on players being ordered from the
// highest score down. The result counts from 0: with others at 90, 70 and 50, a player at 70 gets
// 2. The player's own entry is skipped because its stored score may lag behind the live one.
int RankingManager::getIdxRankLeagues() const {
  const DataUser& player = Player();
  int index = 0;
  for (const DataUser& user : dataLeagues.players) {
    if (IsSameUser(user, player.player_uuid)) continue;
    if (user.game_info.score_leagues < player.game_info.score_leagues) return index;
    ++index;
  }
  return index;
}

int RankingManager::lastRankLeaguesToDay() { return kLastRankToday.Get(); }
void RankingManager::SetLastRankLeaguesToDay(int value) { kLastRankToday.Set(value); }

int RankingManager::upRankLeaguesToDay() const {
  // A smaller index is a better place, hence the order of the subtraction: 7 at the start of the
  // day and 4 now give 3.
  return HasJoinLeagues() ? lastRankLeaguesToDay() - getIdxRankLeagues() : 0;
}

const DB_GiftLeagues* RankingManager::FindGiftRow(ELeaguesRank league) const {
  const auto row = std::ranges::find(db_giftLeagues, league, &DB_GiftLeagues::leaguesRank);
  return row == db_giftLeagues.end() ? nullptr : &*row;
}

std::optional<Rewards> RankingManager::GetGiftRank(ELeaguesRank league, int rank) const {
  const DB_GiftLeagues* row = FindGiftRow(league);
  // Ranks count from 1, so 0 and anything past the row's last element have no reward.
  if (!row || rank < 1 || rank > std::ssize(row->giftRank)) return std::nullopt;
  return row->giftRank[rank - 1].data;
}

std::optional<Rewards> RankingManager::GetGiftLeagues(ELeaguesRank league) const {
  const DB_GiftLeagues* row = FindGiftRow(league);
  // No row for the league gives nullopt; a row without rewards gives an empty list.
  if (!row) return std::nullopt;
  return row->giftLeagues;
}

void RankingManager::UpdateRankLeagues(std::vector<DataUser> players) {
  dataLeagues.players = std::move(players);
  saveDataLeagues();
}

// The claim counts in memory at once, so IsEndLeagues turns false here, while the save is handed
// to the claim mark. RecordClaim touches none of the fields in the name, so the name still fits
// the record when it is settled at a later start.
void RankingManager::ClaimGiftLeagues() {
  const std::string season = ClaimName();
  RecordClaim();
  kSeasonClaim.Claim(season, [this] { return saveDataLeagues(); });
}

std::string RankingManager::ClaimName() const {
  return Format("{} {} {}", dataLeagues.id, dataLeagues.timeStart, static_cast<int>(dataLeagues.leagues_rank_id));
}

// Repeating it changes nothing more: an existing entry is set to 1 again instead of being added
// twice. That matters because a claim can be recorded here and again when it is settled in
// OnCreate.
void RankingManager::RecordClaim() {
  dataLeagues.before_season.reset();
  auto& entries = dataLeagues.is_claimed_leagues_rank;
  const auto entry = std::ranges::find(entries, dataLeagues.leagues_rank_id, &DataClaimGiftLeagues::leagues_rank_id);
  if (entry == entries.end())
    entries.push_back({dataLeagues.leagues_rank_id, 1});
  else
    entry->is_claimed = 1;
}

// Changes the list in memory without saving it, and does nothing for a user who is not in it.
// Without isSort the entry keeps its position even if the new score no longer fits there. The work
// is done on a copy, so record may itself refer to an entry of dataLeagues.players.
void RankingManager::UpdateLocalRankingLeaguesPlayer(const DataUser& record, bool isSort) {
  std::vector<DataUser> players = dataLeagues.players;
  const auto found = std::ranges::find(players, record.player_uuid, &DataUser::player_uuid);
  if (found == players.end()) return;
  if (!isSort) {
    *found = record;
  } else {
    std::erase_if(players, [&](const DataUser& user) { return IsSameUser(user, record.player_uuid); });
    // Goes behind equal scores, the same rule as getIdxRankLeagues: a record of 70 among 90, 70
    // and 50 lands at index 2.
    const auto below = std::ranges::find_if(
        players, [&](const DataUser& user) { return user.game_info.score_leagues < record.game_info.score_leagues; });
    players.insert(below, record);
  }
  dataLeagues.players = std::move(players);
}

bool RankingManager::HasXCupLeagues(int level) const {
  // Level 10 passes the first test but is no multiple of 4, so the levels that qualify are 12, 16,
  // 20 and so on.
  if (level < kXCupFirstLevel || level % kXCupLevelStep != 0 || hasClaimXCupLeaguesToday() == 1) return false;
  return MGTime::GetUtcTime() - Player().game_info.time_login_new_day > kXCupLoginAgeMs;
}

void RankingManager::ClaimXCupLeagues() const {
  kXCupClaimedToday.Set(1);
  kLastXCupTime.Set(MGTime::GetUtcTime());
}

// The window is 1800 * 1000 = 1,800,000 ms long and excludes both ends. A claim time later than
// now, as after the clock was set back, gives no bonus.
bool RankingManager::CanXCupLeagues() const {
  const int64_t now = MGTime::GetUtcTime();
  const int64_t claimed = lastTimeXCupLeagues();
  return claimed < now && now < claimed + int64_t{TIME_XCUP_LEAGUES} * 1000;
}

int RankingManager::hasClaimXCupLeaguesToday() { return kXCupClaimedToday.Get(); }
int64_t RankingManager::lastTimeXCupLeagues() { return kLastXCupTime.Get(); }

bool RankingManager::saveDataLeagues() const { return SaveLoadUtil::SaveData(dataLeagues, FILE_DATA_LEAGUES); }

void RankingManager::saveDataRankingGlobal() const {
  SaveLoadUtil::SaveData(dataRankingGlobal, FILE_DATA_RANKING_GlOBAL);
}

}  // namespace plumfall
