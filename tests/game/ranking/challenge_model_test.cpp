/*
 * Checks the rules behind the ranking challenge: its remote settings, its time window, the rivals
 * who join, the player's rank, and recovery from damaged stored data. Most tests move the wall
 * clock and then call SetDataUser, which brings the list of users up to that time; count, order
 * and rank are read after that.
 */
#include <algorithm>

#include "challenge_test.h"

namespace plumfall {
namespace {

using ChallengeModel = ChallengeTest;

// Gives 0 for a rank that no band covers. A band has to hold at least one reward, or at(0) throws.
int FirstAmount(int rank) {
  const ConfigRewardRank* band = DataRewardSO::GetConfigRewardRank(rank);
  return band ? band->dataReward.at(0).countItem : 0;
}

int Count() { return static_cast<int>(RankingChallengeManager::ListDataUser().size()); }

TEST_F(ChallengeModel, EachRemoteValueFallsBackOnItsOwn) {
  LaunchInMenu(4);
  ConfigRankingChallenge& config = ConfigRankingChallenge::Require();
  // A price of zero and an empty reward list are refused like text that cannot be parsed, and the
  // built-in values stay: 1 ticket, 90 for the time, and rewards down to rank 5000.
  for (const char* text : {"", "not json", R"({"ticketReplay":0})", R"({"dataReward":[]})"}) {
    config.SetCF_DataConfigRanking(text);
    config.LoadConfig();
    EXPECT_EQ(config.GetTicketReplay(), 1) << text;
    EXPECT_EQ(config.GetTimePlayOnTurn(), 90) << text;
    EXPECT_EQ(FirstAmount(5000), 10) << text;
    EXPECT_EQ(FirstAmount(5001), 0) << text;
  }
  config.SetCF_DataConfigRanking(R"({"ticketReplay":3,"dataReward":[
      {"rankStart":1,"rankEnd":3,"dataReward":[{"idItem":0,"countItem":7}]},
      {"rankStart":3,"rankEnd":4,"dataReward":[{"idItem":42,"countItem":2}]}]})");
  EXPECT_EQ(config.GetTicketReplay(), 1) << "not before the next loading";
  config.LoadConfig();
  EXPECT_EQ(config.GetTicketReplay(), 3);
  // Rank 3 lies in both bands and gets the 7 of the first. Rank 5 gets nothing, because the sent
  // bands replace the built-in ones rather than add to them.
  EXPECT_EQ((std::vector{FirstAmount(3), FirstAmount(4), FirstAmount(5)}), (std::vector{7, 2, 0}));

  // The player was launched at 4, so unlock levels 0 and 4 offer the mode and 5 does not yet; -1
  // switches it off.
  for (const auto& [unlockLevel, isOffered] : {std::pair{0, true}, {4, true}, {5, false}, {-1, false}}) {
    config.SetCF_ActiveRankingChallengeMode(unlockLevel);
    EXPECT_EQ(config.IsActiveMode(), isOffered) << unlockLevel;
  }
}

TEST_F(ChallengeModel, ALaterWindowEndsTomorrowAtTheSameTimeOfDay) {
  StartChallenge();
  const int64_t length = Challenge::TimeEndRankChallenge() - Challenge::TimeCurrent();
  EXPECT_GT(length, 21 * kMsPerHour);
  EXPECT_LE(length, 23 * kMsPerHour);

  Challenge::StoreTimeEndRankChallenge(DateTime{2026, 3, 3, 20, 0, 0, 250}.ToUnixMs());
  WallClock().SetNowMs(DateTime{2026, 3, 4, 9}.ToUnixMs());
  EXPECT_EQ(Challenge::TimeStringCurrent(), "00:00:00");
  Challenge::SetTimeEndRankChallenge(false);
  // The old window ended on the 3rd at 20:00 and it is now the 4th at 9:00, so the new end is the
  // 5th at 20:00, without the stray 250 milliseconds. That is 35 hours away, shown as hours and
  // not as a day and 11.
  EXPECT_EQ(Challenge::TimeEndRankChallenge(), (DateTime{2026, 3, 5, 20}.ToUnixMs()));
  EXPECT_EQ(Challenge::TimeStringCurrent(), "35:00:00");
  Challenge::SetDataUser(true);
  EXPECT_EQ(Count(), 1) << "nobody joins before the window's last day";
}

TEST_F(ChallengeModel, OneRivalJoinsEveryMinuteAndThePlayerLeadsAmongEquals) {
  StartChallenge();
  Challenge::SetDataUser(false);
  const int opening = Count();
  EXPECT_GE(opening, 111);
  EXPECT_LE(opening, 279);
  WallClock().ShiftWallClock(31 * 60);
  Challenge::SetDataUser(false);
  EXPECT_NEAR(Count(), opening + 30, 1);

  const std::vector<DataUserRanking>& users = Challenge::ListDataUser();
  EXPECT_TRUE(std::ranges::is_sorted(users, std::greater(), &DataUserRanking::score));
  EXPECT_TRUE(std::ranges::all_of(users, [](const auto& user) { return user.score >= 0 && user.score % 10 == 0; }));
  // The list runs from the best score down, so index 4 is also the rank expected with that score:
  // the player goes before an equal rival.
  Challenge::SetScoreRound(0, users[4].score);
  EXPECT_EQ(Challenge::RankCurrent(), 4);
  // Lowers the round's score, but the rank is taken from the best total reached so far.
  Challenge::SetScoreRound(0, 10);
  EXPECT_EQ(Challenge::RankCurrent(), 4) << "the best total stands";

  // Nobody joins after the end, however long the player stays away.
  for (const int64_t afterTheEnd : {int64_t{0}, 5 * kMsPerDay}) {
    PassTheEnd(afterTheEnd);
    Challenge::SetDataUser(false);
    // One rival for each of the day's 1440 minutes, on top of the opening number; five more days
    // add nobody.
    EXPECT_EQ(Count(), 24 * 60 + Challenge::RandomBotDefaultInMode()) << afterTheEnd;
  }
}

// The same window topped up a few minutes at a time, as a screen left open does, or all at once, as a look after the
// end does, ends with the same rivals and the same rank.
TEST_F(ChallengeModel, AWindowsLeaderboardIsTheSameHoweverItWasToppedUp) {
  StartChallenge();
  const int64_t end = Challenge::TimeEndRankChallenge();
  // Replays the window's last day from the same empty list and fixed limits, topping up every
  // stepMs, and looks once more after the end. A step of a day tops up once before the end, one of
  // 7 minutes 206 times.
  const auto board = [&](int64_t stepMs) {
    Challenge::SetListDataUser({});
    Challenge::SetRandomBotDefaultInMode(60);
    Challenge::SetScoreBotMax(100'000);
    for (int64_t now = end - kMsPerDay; now < end; now += stepMs) {
      WallClock().SetNowMs(now);
      Challenge::SetDataUser(false);
    }
    PassTheEnd(4 * kMsPerHour);
    Challenge::SetDataUser(false);
    std::vector<int> scores;
    for (const DataUserRanking& user : Challenge::ListDataUser()) scores.push_back(user.score);
    return std::pair{scores, Challenge::RankCurrent()};
  };
  const auto once = board(kMsPerDay);
  EXPECT_EQ(once.first.size(), 24u * 60 + 60) << "the player among them";
  EXPECT_EQ(board(7 * kMsPerMinute), once);
  EXPECT_EQ(board(kMsPerMinute), once);
}

TEST_F(ChallengeModel, ADamagedLeaderboardDoesNotPayFirstPrize) {
  StartChallenge();
  // The first text cannot be parsed; the second is valid but has no entry for the player. Either
  // way the player must be in the list exactly once, and not near the top.
  for (const char* stored : {"{broken", R"({"listDataUser":[{"name":"Ann","score":900}]})"}) {
    Prefs().SetString("data_list_user_mode_ranking_challenge", stored);
    RestartInMenu();
    TapWhenReady("tournamentButton");
    EXPECT_EQ(std::ranges::count(Challenge::ListDataUser(), true, &DataUserRanking::isPlayer), 1) << stored;
    EXPECT_GT(Challenge::RankCurrent(), 10) << stored;
  }
}

}  // namespace
}  // namespace plumfall
