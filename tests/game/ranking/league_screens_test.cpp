/*
 * Checks how a league's standings are split into zones, then opens the league popup over a season
 * written straight into RankingManager's data. StoreSeason fills that season and Open shows it, so
 * the season has to be stored first. The player's stored entry and live score are kept apart on
 * purpose, since the gap between them is what the panel shows as a climb. Claims are driven by
 * handing the popup its answer directly.
 */
#include "base/calendar.h"
#include "core/time/mg_time.h"
#include "engine/animation/figure.h"
#include "engine/ui/text.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/data/wallet.h"
#include "game/ranking/leagues/league_end_game.h"
#include "game/ranking/leagues/league_zones.h"
#include "game/ranking/leagues/ranking_leagues_panel.h"
#include "game/ranking/leagues/ui_ranking_receive_xcup.h"
#include "game/ranking/ranking_manager.h"
#include "game/ranking/scrolls/visual_scroll_base.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

// The id is never empty, which matters because an empty one is how the zone test tells a marker
// row from a player.
DataUser Rival(int index, int score) {
  DataUser user;
  user.player_uuid = "rival" + std::to_string(index);
  user.name = "Rival " + std::to_string(index);
  user.game_info.score_leagues = score;
  return user;
}

TEST(LeagueZonesTest, MarkersSeparateTheZonesThatTheLeagueHas) {
  struct Case {
    ELeaguesRank league;
    int count;
    std::vector<int> markers;
  };
  // With 30 players in Gold, rank indexes 0 to 9 fill rows 0 to 9 and the promotion marker takes
  // row 10. Indexes 10 to 24 fill rows 11 to 25, and the demotion marker takes row 26. Diamond has
  // no promotion marker and Bronze no demotion marker; a marker is also left out when the players
  // do not reach past its limit, as with 9 or 20 of them.
  for (const Case& c :
       {Case{ELeaguesRank::Gold, 30, {10, 26}}, Case{ELeaguesRank::Diamond, 30, {25}},
        Case{ELeaguesRank::Bronze, 30, {10}}, Case{ELeaguesRank::Gold, 9, {}}, Case{ELeaguesRank::Gold, 20, {10}}}) {
    const LeagueZones zones(c.league, c.count, 10, 25);
    std::vector<DataUser> players(static_cast<size_t>(c.count), Rival(0, 0));
    const auto rows = zones.WithMarkers(players);
    std::vector<int> markers;
    for (int i = 0; i < std::ssize(rows); ++i) {
      if (rows[i].player_uuid.empty()) markers.push_back(i);
      EXPECT_EQ(zones.ZoneAt(i) != RowZone::Normal, rows[i].player_uuid.empty()) << i;
      if (!rows[i].player_uuid.empty()) {
        EXPECT_EQ(zones.DisplayPosition(zones.RankIndexAt(i)), i);
      }
    }
    EXPECT_EQ(markers, c.markers) << static_cast<int>(c.league) << " " << c.count;
  }
  // Both markers lie above rank index 25, so its row is 25 + 2 = 27.
  EXPECT_EQ(LeagueZones(ELeaguesRank::Gold, 30, 10, 25).DisplayPosition(25), 27);
}

class LeagueScreens : public MenuTest {
 protected:
  static RankingManager& Manager() { return *GameStatus::GetManagerComponent<RankingManager>(); }
  static DataUser& Player() { return DataManager::Require().DataUserManager().GetDataUser(); }

  // Thirty rivals of Gold from 300 points down by 10, with the player stored at rank index `storedIndex`.
  static void StoreSeason(int storedIndex, int liveScore) {
    DataLeagues& season = Manager().GetDataLeagues();
    season = {};
    season.timeStart = 1;
    season.timeEnd = MGTime::GetUtcTime() + kMsPerDay;
    season.leagues_rank_id = ELeaguesRank::Gold;
    season.top_up_rank = 10;
    season.top_down_rank = 25;
    for (int i = 0; i < 30; ++i) season.players.push_back(Rival(i, 300 - 10 * i));
    // Copied before the live score is set below, so the entry in the season keeps the old score.
    // Setting the score first would store the new one and leave no gap to show.
    DataUser stored = Player();
    season.players.insert(season.players.begin() + storedIndex, stored);
    Player().game_info.score_leagues = liveScore;
  }

  UIRankLeaguesEndGame& Open() {
    const auto popup = ShowPopup<UIRankLeaguesEndGame>();
    popup->Initialized(Manager(), {});
    Wait(0.5f);
    return *popup;
  }
};

TEST_F(LeagueScreens, WithoutASeasonThePanelSaysSoAndTheDayShowsNoClimb) {
  LaunchInMenu();
  Open();
  EXPECT_TRUE(IsVisible("objNotJoinLeagues"));
  EXPECT_EQ(TextOf("txtUpRank"), "0 ranks");
  EXPECT_FALSE(IsVisible("txtTime") || IsVisible("rankLeagues/myRank")) << "no time left, no row of the player's";
}

TEST_F(LeagueScreens, WithoutPlayersTheOwnRowShowsRankOneHundred) {
  LaunchInMenu();
  StoreSeason(0, 0);
  // The season itself stays, with its end time, so this is the case of an empty standing and not
  // of no season.
  Manager().GetDataLeagues().players.clear();
  Open();
  EXPECT_TRUE(IsVisible("txtTime") && IsVisible("rankLeagues/myRank"));
  EXPECT_EQ(TextOf("rankLeagues/myRank/rankText"), "100");
}

// Twelve rivals, from 300 down to 190, stand above a score of 185, so the climb goes from index 26
// to index 12, rank 13. The promotion marker above it makes that display row 13.
TEST_F(LeagueScreens, TheFirstOpeningClimbsOnlyAfterTheInformationCloses) {
  LaunchInMenu();
  // Stored at rank 27, the live score is worth rank 13.
  StoreSeason(26, 185);
  PlayerProgress::SetLastLeagueScoreDisplay(40);
  Open();
  EXPECT_TRUE(IsVisible("inforRankLeagues"));
  EXPECT_FALSE(RankingLeaguesPanel::isShowLeaguesInfo());
  EXPECT_EQ(TextOf("rankLeagues/myRank/rankText"), "27");
  // Ample time for a climb to start by mistake: the stored order must still have the player at
  // index 26 while the information is open.
  Wait(5);
  EXPECT_EQ(Manager().GetDataLeagues().players.at(26).player_uuid, Player().player_uuid);

  TapWhenReady("btnCloseInfo");
  auto& scroll = Await("standings").GetInChildren<RankingVisualScroll>()->Object().Require<RankingVisualScroll>();
  EXPECT_TRUE(scroll.IsMoving());
  EXPECT_TRUE(RunUntil([&] { return !scroll.IsMoving(); }, 30));
  EXPECT_EQ(Manager().GetDataLeagues().players.at(12).player_uuid, Player().player_uuid);
  EXPECT_EQ(TextOf("rankLeagues/myRank/rankText"), "13");
  // Rank 13 is past the promotion marker.
  EXPECT_EQ(scroll.Start(), 13);
  EXPECT_EQ(PlayerProgress::lastLeagueScoreDisplay(), 185);
}

TEST_F(LeagueScreens, AnUnchangedRankStoresNothing) {
  LaunchInMenu();
  // With the information switched off, nothing would hold back a climb if the panel saw one.
  RankingLeaguesPanel::SetShowLeaguesInfo(false);
  StoreSeason(3, 265);
  Open();
  EXPECT_FALSE(IsVisible("inforRankLeagues"));
  EXPECT_FALSE(IsVisible("blockRaycast"));
  EXPECT_EQ(TextOf("rankLeagues/myRank/rankText"), "4");
}

TEST_F(LeagueScreens, TheMedalsAndTheLadderTellWhatTheyEarn) {
  LaunchInMenu();
  RankingLeaguesPanel::SetShowLeaguesInfo(false);
  StoreSeason(3, 265);
  Open();
  TapWhenReady("rankReward1");
  Wait(0.5f);
  EXPECT_EQ(TextOf("groupRes"), "x900 x9") << "the first rank of Gold";
  TapWhenReady("league4");
  Wait(0.5f);
  EXPECT_EQ(TextOf("groupRes"), "x1,000") << "reaching Platinum";
}

TEST_F(LeagueScreens, AClaimPaysTheRankAndLeagueRewardsOnce) {
  LaunchInMenu();
  StoreSeason(3, 265);
  DataLeagues& season = Manager().GetDataLeagues();
  // A finished season waiting here is what brings up the result. Its rank counts from 1, hence 2ND
  // below, and the entry with 0 is a league reward not yet claimed.
  season.before_season = DataBeforeLeagues{.leagues_rank_id = ELeaguesRank::Silver, .rank = 2};
  season.is_claimed_leagues_rank = {{ELeaguesRank::Gold, 0}};
  season.scoreLeaguesInServer = 77;
  auto& popup = Open();
  EXPECT_TRUE(IsVisible("resultLeagues"));
  EXPECT_EQ(TextOf("txtSTT"), "2ND");
  const Rewards expected = popup.resultLeagues->Rewards();
  ASSERT_EQ(expected.size(), 3u) << "two lines for the rank, one for the league";

  const int coins = Wallet::Coin();
  TapWhenReady("btnStartNewLeagues");
  EXPECT_TRUE(IsVisible("objLoading"));
  // The answer is handed over by hand: 0 is a failure, which offers another try and leaves the
  // claim open, and 1 is a success.
  popup.OnClaimAnswer(0);
  EXPECT_TRUE(IsVisible("panelRequestAgain"));
  TapWhenReady("btnCloseRequest");
  popup.OnClaimAnswer(1);
  EXPECT_FALSE(IsVisible("resultLeagues"));
  EXPECT_FALSE(Manager().IsEndLeagues());
  EXPECT_EQ(season.is_claimed_leagues_rank.at(0).is_claimed, 1);
  EXPECT_EQ(Player().game_info.score_leagues, 77);
  EXPECT_EQ(Manager().upRankLeaguesToDay(), 0);
  Wait(2);
  if (IsVisible("PopupReceiveGift")) Tap("PopupReceiveGift/btnClose");
  // The middle line is not paid in coins, so it is left out of the sum.
  EXPECT_EQ(Wallet::Coin(), coins + expected[0].amount + expected[2].amount);
}

// However the game is stopped round a claim, it comes back with the season claimed and its rewards in the wallet, once,
// or with the season still to claim and nothing paid.
TEST_F(LeagueScreens, AClaimStoppedAtAnyMomentKeepsTheSeasonAndItsRewardsTogether) {
  Rewards due;
  int coins = 0;
  // The first function prepares a fresh game and returns the one step to be interrupted, so the
  // stops fall round the claim and not round the setup. The second checks what came back; due and
  // coins live outside both because they are set before the stop and read after it.
  const int killsWhileWriting = StopRoundEachWay(
      [&] {
        ForgetAll();
        LaunchInMenu();
        StoreSeason(3, 265);
        DataLeagues& season = Manager().GetDataLeagues();
        season.before_season = DataBeforeLeagues{.leagues_rank_id = ELeaguesRank::Silver, .rank = 2};
        season.is_claimed_leagues_rank = {{ELeaguesRank::Gold, 0}};
        Manager().UpdateRankLeagues(season.players);
        UIRankLeaguesEndGame& popup = Open();
        due = popup.resultLeagues->Rewards();
        coins = Wallet::Coin();
        return [&popup] { popup.OnClaimAnswer(1); };
      },
      [&] {
        ASSERT_EQ(due.size(), 3u) << "two lines for the rank, one for the league";
        const bool isClaimed = !Manager().IsEndLeagues();
        ASSERT_EQ(Wallet::Coin(), isClaimed ? coins + due[0].amount + due[2].amount : coins);
        const auto& entries = Manager().GetDataLeagues().is_claimed_leagues_rank;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].is_claimed, isClaimed ? 1 : 0);
      });
  EXPECT_GE(killsWhileWriting, 2) << "before and after the season's file";
}

TEST_F(LeagueScreens, TheXCupBadgeAppearsWhenTheChestOpens) {
  LaunchInMenu();
  const auto popup = ShowPopup<UIRankingReceiveXCup>();
  popup->Show({});
  // The badge must come up between 2.3 and 2.5 seconds after Show, together with the chest's
  // effect. By 4 seconds the chest has settled into its open idle clip.
  Wait(2.3f);
  EXPECT_FALSE(IsVisible("objX2Leagues"));
  Wait(0.2f);
  EXPECT_TRUE(IsVisible("objX2Leagues") && IsVisible("fxOpenchest"));
  Wait(1.5f);
  EXPECT_EQ(popup->visualChest->figure->CurrentClip(), "Idle_open");
}

}  // namespace
}  // namespace plumfall
