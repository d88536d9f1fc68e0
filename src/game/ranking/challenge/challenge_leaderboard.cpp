/*
 * Builds and ranks a board of one player and generated rivals, held in a shared cache and stored
 * as JSON. SetDataUser works on a copy: it makes sure that the player is there, asks RivalsDue how
 * many entries the clock calls for, lets AddRivals score them, and stores the board if it grew.
 * RankCurrent instead updates the cached board in place. The window's end time feeds both the
 * number of rivals and their random draws, so it must be set before a new board is started.
 */
#include "game/ranking/challenge/challenge_leaderboard.h"

#include <algorithm>

#include "base/archive.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/saturating.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/preference.h"
#include "game/data/user_manager.h"
#include "game/ranking/challenge/challenge_progress.h"

namespace plumfall {
namespace {

constexpr Preference<std::string> kUsers{"data_list_user_mode_ranking_challenge"};
constexpr Preference<int> kScoreBotMax{"score_bot_max_current_mode_ranking_challenge"};
constexpr Preference<int> kOpeningRivals{"random_index_bot_default_in_mode_pvp_challenge"};
constexpr Preference<int> kIndexBot{"index_bot_current_in_main_mode_ranking_challenge"};

constexpr int kScoreStep = 10;

void Sort(std::vector<DataUserRanking>& users) {
  const auto isAbove = [](const DataUserRanking& a, const DataUserRanking& b) {
    return a.score != b.score ? a.score > b.score : a.isPlayer && !b.isPlayer;
  };
  // The stable sort keeps rivals with equal scores in the order they had, so they do not swap
  // places between looks.
  if (!std::ranges::is_sorted(users, isAbove)) std::ranges::stable_sort(users, isAbove);
}

auto FindPlayer(std::vector<DataUserRanking>& users) { return std::ranges::find_if(users, &DataUserRanking::isPlayer); }

void LogTime(std::string_view label, int64_t ms) {
  const DateTime at = ChallengeProgress::TimeSpanToDateTimeUTC(ms);
  ChallengeProgress::DebugRankingChallenge(
      Format("{}{}-{:02}-{:02} {:02}:{:02}:{:02}", label, at.year, at.month, at.day, at.hour, at.minute, at.second));
}

// Rivals join until the window's end and no later, so that its final rank is the same whenever it is looked at.
int RivalsDue(int64_t present) {
  const int64_t now = ChallengeProgress::TimeCurrent();
  const int64_t end = ChallengeProgress::TimeEndRankChallenge();
  const int64_t start = SaturatingSubtract(end, kMsPerDay);
  LogTime("Time Current: ", now);
  LogTime("Time End: ", end);
  LogTime("Time End -1 Day: ", start);
  const int64_t minutes = SaturatingSubtract(std::min(now, end), start) / kMsPerMinute;
  // With 60 opening rivals, 90 minutes gone and 100 entries present, 50 more are due. The minutes
  // stop at 1440, a full day, and a negative result becomes 0.
  const int64_t due = minutes + ChallengeLeaderboard::RandomBotDefaultInMode() - present;
  return SaturatingCast<int>(std::max<int64_t>(due, 0));
}

// Takes 500 to 1000 off the previous strong score, so 100,000 with a draw of 700 gives 99,300.
// Once that falls below the player's best, the chain starts again from a random score up to
// 60,000, which may itself be above or below the best.
int StepDown(Random& draws, int previous, int playersBest) {
  const int score = SaturatingSubtract(previous, draws.Range(500, 1000));
  return score < playersBest ? draws.Range(500, 60'000) : score;
}

// A best of 1000 with a draw of 150 gives 850. When the draw uses up the whole best, as it does at
// 0, about half the rivals get 0 and the others a small score that may exceed the player's.
int JustBelow(Random& draws, int playersBest) {
  const int score = SaturatingSubtract(playersBest, draws.Range(50, 200));
  if (score > 0) return score;
  const bool hasNotPlayed = draws.Range(0, 1000) < 500;
  return hasNotPlayed ? 0 : draws.Range(10, 1000);
}

// A rival's draws come from its window and its place among the window's rivals, so that a window's leaderboard, and
// the rank that it ends with, are the same however its minutes were topped up: all at once at a late look, or a few at
// a time while the screen stayed open or the window was minimised.
Random RivalDraws(int64_t windowEnd, int64_t place) {
  return Random(static_cast<uint64_t>(windowEnd) * 0x100000001b3u + static_cast<uint64_t>(place));
}

// Every other rival is strong, stepping down from the running maximum; the others are on the player's heels.
void AddRivals(std::vector<DataUserRanking>& users, int count) {
  const int drawn = SaturatingMultiply(count, SaturatingAdd(std::max(ChallengeProgress::RatioInDay(), 0), 1));
  ChallengeProgress::DebugRankingChallenge(Format("Spawn {} user", drawn));
  UserManager* generator = GameStatus::GetManagerComponent<UserManager>();
  if (count == 0 || !generator) return;

  const int best = ChallengeProgress::ScoreHigh();
  const int64_t windowEnd = ChallengeProgress::TimeEndRankChallenge();
  int strong = ChallengeLeaderboard::ScoreBotMax();
  // The player is on the board already.
  auto place = static_cast<int64_t>(std::ssize(users)) - 1;
  for (const DataUser& user : generator->GetListDataUserRandom(drawn, count)) {
    Random draws = RivalDraws(windowEnd, place);
    const bool isStrong = place++ % 2 == 0;
    if (isStrong) strong = StepDown(draws, strong, best);
    const int score = isStrong ? strong : JustBelow(draws, best);
    // Only the entry is rounded down, 99,347 to 99,340; the next strong rival steps down from the
    // unrounded score.
    users.push_back({false, user.name, user.country, user.game_info.avatar_id(), score / kScoreStep * kScoreStep});
  }
  // Stored so that the next top-up goes on from the last strong score.
  ChallengeLeaderboard::SetScoreBotMax(strong);
}

}  // namespace

void DataUserRanking::Fields(Archive& a) {
  a.Field("isPlayer", isPlayer);
  a.Field("name", name);
  a.Field("country", country);
  a.Field("idAvatar", idAvatar);
  a.Field("score", score);
}

void DataUserRankingChallenge::Fields(Archive& a) { a.Field("listDataUser", listDataUser); }

// Reads the preference only while the cache is empty. The result is the cache itself, so a caller
// that changes it changes the board for everyone.
std::vector<DataUserRanking>& ChallengeLeaderboard::Loaded() {
  std::vector<DataUserRanking>& users = listDataUserCache_->listDataUser;
  if (!users.empty()) return users;
  const std::string text = kUsers.Get();
  if (auto stored = FromJson<DataUserRankingChallenge>(text)) {
    users = std::move(stored->listDataUser);
  } else if (!text.empty()) {
    LogWarning("The challenge's stored leaderboard cannot be read; starting an empty one");
  }
  Sort(users);
  return users;
}

void ChallengeLeaderboard::SetListDataUser(std::vector<DataUserRanking> users) {
  Sort(users);
  listDataUserCache_->listDataUser = std::move(users);
  // An empty board is stored as an empty text, which Loaded accepts without a warning.
  kUsers.Set(listDataUserCache_->listDataUser.empty() ? std::string() : ToJson(*listDataUserCache_));
}

void ChallengeLeaderboard::SetDataUser(bool isNewRanking) {
  std::vector<DataUserRanking> users;
  if (isNewRanking) {
    // Zero makes RivalsDue draw a new opening number further down, so the reset has to come before
    // that call.
    SetRandomBotDefaultInMode(0);
    SetScoreBotMax(SharedRandom().Range(80'000, 120'000));
  } else {
    users = Loaded();
  }
  // Taken before the player is added, so adding the player alone is enough to have the board
  // stored.
  const auto present = std::ssize(users);
  if (FindPlayer(users) == users.end()) {
    const DataUser& player = dataUserCurrentDataManager();
    users.push_back({true, player.name, player.country, ID_Avatar(), ChallengeProgress::ScoreHigh()});
  }
  AddRivals(users, RivalsDue(present));
  if (std::ssize(users) > present) SetListDataUser(std::move(users));
}

int ChallengeLeaderboard::RankCurrent() {
  std::vector<DataUserRanking>& users = Loaded();
  const auto player = FindPlayer(users);
  // A board without the player gives 0 too, the same as first place.
  if (player == users.end()) return 0;
  player->score = ChallengeProgress::ScoreHigh();
  Sort(users);
  // Searches again because sorting moves the entries, and the earlier iterator may now point at a
  // rival.
  return static_cast<int>(FindPlayer(users) - users.begin());
}

int ChallengeLeaderboard::RandomBotDefaultInMode() {
  if (kOpeningRivals.Get() == 0) kOpeningRivals.Set(SharedRandom().Range(50, 100));
  return kOpeningRivals.Get();
}

void ChallengeLeaderboard::SetRandomBotDefaultInMode(int value) { kOpeningRivals.Set(value); }
int ChallengeLeaderboard::ScoreBotMax() { return kScoreBotMax.Get(); }
void ChallengeLeaderboard::SetScoreBotMax(int value) { kScoreBotMax.Set(value); }
int ChallengeLeaderboard::IndexBotCurrent() { return kIndexBot.Get(); }
void ChallengeLeaderboard::SetIndexBotCurrent(int value) { kIndexBot.Set(value); }
int ChallengeLeaderboard::ID_Avatar() { return DataManager::CurrentAvatarSelect(); }

const DataUser& ChallengeLeaderboard::dataUserCurrentDataManager() {
  return DataManager::Require().DataUserManager().GetDataUser();
}

}  // namespace plumfall
