/*
 * These tests drive the ranking manager of a launched game through a league season: the player's
 * rank, the day's climb, rewards, claims, local updates, the X cup and the notice on the ranking
 * button. The shared season is written straight into the manager's own data after the launch, and
 * the results are then read back through its public methods. New days are emitted as events, and
 * the X cup tests set the clock by hand, so no test waits for real days to pass.
 */
#include "base/calendar.h"
#include "core/events/game_event.h"
#include "core/events/master_observer.h"
#include "core/time/mg_time.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/ranking/lists/ranking_extras.h"
#include "game/ranking/ranking_manager.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

// A new id for each rival keeps two rivals, or a rival and the player, from being taken for the
// same user.
DataUser Rival(std::string name, int score) {
  DataUser user;
  user.player_uuid = NewPlayerId();
  user.name = std::move(name);
  user.game_info.score_leagues = score;
  return user;
}

class Leagues : public MenuTest {
 protected:
  static RankingManager& Manager() { return *GameStatus::GetManagerComponent<RankingManager>(); }
  static DataUser& Player() { return DataManager::Require().DataUserManager().GetDataUser(); }

  // A running Gold season of Ann 50, Ben 30, Cat 30 and Dan 10, with the player's score.
  static void JoinSeason(int playerScore) {
    // This is a reference into the manager, so each assignment takes effect at once and the game
    // must already be launched.
    DataLeagues& season = Manager().GetDataLeagues();
    season.timeStart = 1;
    season.timeEnd = MGTime::GetUtcTime() + kMsPerDay;
    season.leagues_rank_id = ELeaguesRank::Gold;
    season.top_up_rank = 1;
    season.top_down_rank = 3;
    season.players = {Rival("Ann", 50), Rival("Ben", 30), Rival("Cat", 30), Rival("Dan", 10)};
    Player().game_info.score_leagues = playerScore;
  }
};

TEST_F(Leagues, ThePlayerRanksBehindEveryoneWithTheSameScore) {
  LaunchInMenu();
  EXPECT_FALSE(Manager().HasJoinLeagues());
  EXPECT_EQ(Manager().upRankLeaguesToDay(), 0);
  // Indexes count from 0. With 30 points Ann, Ben and Cat stay ahead, which gives 3; with 20 only
  // Dan is below, which gives 3 again; with 0 all four are ahead.
  for (const auto& [score, index] : std::vector<std::pair<int, int>>{{60, 0}, {30, 3}, {20, 3}, {0, 4}}) {
    JoinSeason(score);
    EXPECT_EQ(Manager().getIdxRankLeagues(), index) << score;
  }
  // The player's own entry in the list does not count.
  Manager().GetDataLeagues().players.push_back(Player());
  // The loop left the player at 0 points, so counting the added entry as a rival would give 5.
  EXPECT_EQ(Manager().getIdxRankLeagues(), 4);
}

TEST_F(Leagues, TheDaysClimbIsMeasuredFromTheRankAtTheNewDay) {
  LaunchInMenu();
  JoinSeason(20);
  // The event stores the current index, 3, as the day's starting point. At 40 points only Ann is
  // ahead, so the index becomes 1 and the climb is 3 - 1 = 2.
  GameEvent::OnNewDay->Emit();
  EXPECT_EQ(RankingManager::lastRankLeaguesToDay(), 3);
  Player().game_info.score_leagues = 40;
  EXPECT_EQ(Manager().upRankLeaguesToDay(), 2);
}

TEST_F(Leagues, RewardsExistOnlyForTheRanksOfTheTable) {
  LaunchInMenu();
  const RankingManager& manager = Manager();
  // Ranks in the reward table count from 1, unlike the index above, so 0 has no reward.
  EXPECT_FALSE(manager.GetGiftRank(ELeaguesRank::Gold, 0));
  EXPECT_TRUE(manager.GetGiftRank(ELeaguesRank::Gold, 1));
  EXPECT_FALSE(manager.GetGiftRank(ELeaguesRank::Gold, 99));
  EXPECT_FALSE(manager.GetGiftRank(ELeaguesRank::None, 1));
  EXPECT_FALSE(manager.GetGiftLeagues(ELeaguesRank::None));
  EXPECT_GT(manager.GetGiftLeagues(ELeaguesRank::Diamond)->at(0).amount,
            manager.GetGiftLeagues(ELeaguesRank::Bronze)->at(0).amount);
}

TEST_F(Leagues, AClaimEndsTheSummaryAndMarksTheLeagueOnceAcrossARestart) {
  LaunchInMenu();
  JoinSeason(20);
  DataLeagues& season = Manager().GetDataLeagues();
  // A stored previous season is what the claim has to settle. It names Silver, while the running
  // season is Gold, so the test can tell which league gets the new mark.
  season.before_season = DataBeforeLeagues{.leagues_rank_id = ELeaguesRank::Silver, .rank = 2};
  season.is_claimed_leagues_rank = {{ELeaguesRank::Silver, 1}};
  Manager().ClaimGiftLeagues();
  EXPECT_FALSE(Manager().IsEndLeagues());
  ASSERT_EQ(season.is_claimed_leagues_rank.size(), 2u);
  EXPECT_EQ(season.is_claimed_leagues_rank[1].leagues_rank_id, ELeaguesRank::Gold);

  // With the mark taken back, a second claim must set it again on the same Gold entry. A third
  // entry would show that the claim appends without looking for its league first.
  season.is_claimed_leagues_rank[1].is_claimed = 0;
  Manager().ClaimGiftLeagues();
  RestartInMenu();
  // The entries are fetched from the manager again, because the reference taken before the restart
  // belongs to the earlier run.
  const auto& entries = Manager().GetDataLeagues().is_claimed_leagues_rank;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].is_claimed, 1);
  EXPECT_TRUE(Manager().HasJoinLeagues());
}

TEST_F(Leagues, ALocalUpdateMovesOrReplacesOnlyAListedPlayer) {
  LaunchInMenu();
  JoinSeason(0);
  // This is a copy, so the new score reaches the list only through the update call.
  DataUser ben = Manager().GetDataLeagues().players[1];
  ben.game_info.score_leagues = 99;
  Manager().UpdateLocalRankingLeaguesPlayer(ben, false);
  EXPECT_EQ(Manager().GetDataLeagues().players[1].game_info.score_leagues, 99);
  // With false the entry was replaced at index 1. With true it also moves to the place its score
  // earns: 99 beats Ann's 50, so Ben goes to index 0.
  Manager().UpdateLocalRankingLeaguesPlayer(ben, true);
  EXPECT_EQ(Manager().GetDataLeagues().players[0].name, "Ben");
  Manager().UpdateLocalRankingLeaguesPlayer(Rival("Stranger", 1000), true);
  EXPECT_EQ(Manager().GetDataLeagues().players.size(), 4u);
}

TEST_F(Leagues, TheXCupIsOfferedAtSomeLevelsOnceADay) {
  LaunchInMenu();
  const int64_t login = WallClock().NowMs();
  Player().game_info.time_login_new_day = login;
  WallClock().SetNowMs(login + 10 * kMsPerMinute);
  EXPECT_FALSE(Manager().HasXCupLeagues(12)) << "exactly ten minutes after the login";
  WallClock().SetNowMs(login + 10 * kMsPerMinute + 1);
  // One millisecond past the ten minutes the level alone decides: 12 and 16 have the offer, 8, 10
  // and 14 do not.
  for (const auto& [level, offered] :
       std::vector<std::pair<int, bool>>{{8, false}, {10, false}, {14, false}, {12, true}, {16, true}}) {
    EXPECT_EQ(Manager().HasXCupLeagues(level), offered) << level;
  }
  Manager().ClaimXCupLeagues();
  EXPECT_FALSE(Manager().HasXCupLeagues(12));
  // The clock stands still here, so it is the event alone that lifts the day's claim.
  GameEvent::OnNewDay->Emit();
  EXPECT_TRUE(Manager().HasXCupLeagues(12));
}

TEST_F(Leagues, TheXCupWindowIsOpenBetweenItsEndsExcluded) {
  LaunchInMenu();
  EXPECT_FALSE(Manager().CanXCupLeagues()) << "never claimed";
  const int64_t claimed = WallClock().NowMs();
  Manager().ClaimXCupLeagues();
  // The times are milliseconds after the claim, and 1,800,000 of them are thirty minutes. Neither
  // the moment of the claim nor the last one counts as open.
  for (const auto& [after, open] :
       std::vector<std::pair<int64_t, bool>>{{0, false}, {1, true}, {1'799'999, true}, {1'800'000, false}}) {
    WallClock().SetNowMs(claimed + after);
    EXPECT_EQ(Manager().CanXCupLeagues(), open) << after;
  }
}

TEST_F(Leagues, TheRankingButtonShowsTheNoticeOfAnEndedSeason) {
  LaunchInMenu();
  GameObject& holder = Await("UIMainMenuScreen").AddChild("rankingButton");
  auto& button = holder.Add<RankingMainBtn>();
  button.noti = holder.AddChild("noti");
  MasterObserver::Notify("end_leagues", true);
  EXPECT_TRUE(button.noti->ActiveSelf());
  // The hiding is delayed by about four seconds: the notice is still up after 3.9 and gone after
  // 4.1. A notification of false, as below, hides it at once.
  button.HideNoti();
  Wait(3.9f);
  EXPECT_TRUE(button.noti->ActiveSelf());
  Wait(0.2f);
  EXPECT_FALSE(button.noti->ActiveSelf());
  MasterObserver::Notify("end_leagues", true);
  EXPECT_TRUE(button.noti->ActiveSelf());
  MasterObserver::Notify("end_leagues", false);
  EXPECT_FALSE(button.noti->ActiveSelf());
}

}  // namespace
}  // namespace plumfall
