/*
 * These tests open the ranking tab of a launched game and compare the level and classic lists with
 * the users stored in the ranking manager. A test either stores its own users after the launch or
 * lets the first visit make a hundred simulated ones. From there the manager sorts and numbers the
 * users, the panel puts the first three places on the podium, and a recycling list shows the rest.
 * The player is placed among the users by value and has a row of their own under the list. Other
 * tests restart the game to see what was kept, or build a single row to check its fallbacks.
 */
#include "core/events/master_observer.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/ranking/lists/ranking_template.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/lists/ui_ranking.h"
#include "game/ranking/ranking_manager.h"
#include "game/ui/widgets/golden_text.h"
#include "kit/language/flag_manager.h"
#include "platform/data_folder.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

// The new id keeps the user apart from the player, and the type marks the user as simulated.
DataUser User(std::string name, int level, int classicScore) {
  DataUser user;
  user.player_uuid = NewPlayerId();
  user.name = std::move(name);
  user.country = "fr";
  user.game_info.level = level;
  user.game_info.classic_high_score = classicScore;
  user.game_info.type_player = DataGame::kSimulatedUser;
  return user;
}

std::vector<std::string> Names(const std::vector<DataUser>& users) {
  std::vector<std::string> names;
  for (const DataUser& user : users) names.push_back(user.name);
  return names;
}

class RankingLists : public MenuTest {
 protected:
  static RankingManager& Manager() { return *GameStatus::GetManagerComponent<RankingManager>(); }
  static DataUser& Player() { return DataManager::Require().DataUserManager().GetDataUser(); }

  // Ann 30/100, Ben 20/300, Cat 20/200, Dan 10/50, Eve 5/400 (level/classic score).
  static void StoreFive() {
    // The order is by level but not by classic score, so the two tabs must show different orders.
    // Ben and Cat tie on level, which tests how ties are kept.
    DataRankingGlobal record;
    record.global_rank = {User("Ann", 30, 100), User("Ben", 20, 300), User("Cat", 20, 200), User("Dan", 10, 50),
                          User("Eve", 5, 400)};
    Manager().SetRankingGlobal(std::move(record));
  }

  void OpenTab(std::string_view tab) {
    TapWhenReady("rankingTab");
    TapWhenReady(tab);
  }

  // Only live rows can be read: an index that is scrolled out of view gives "absent", just as one
  // past the end does.
  [[nodiscard]] std::string ListRank(std::string_view panel, int index) {
    const auto& list = Await(panel).GetInChildren<RecyclingList>()->Object().Require<RecyclingList>();
    const GameObject* row = list.RowAt(index);
    return row ? row->Require<UIRankUser>().txtRanking->text : "absent";
  }
};

TEST_F(RankingLists, TheRankingTabBindsItsListsOnceAndCarriesTheSeasonNotice) {
  LaunchInMenu();
  // Repeated visits come first, because a tab that bound its buttons again on each one could
  // answer a single tap more than once.
  for (int visit = 0; visit < 3; ++visit) TapWhenReady("rankingTab");
  int selections = 0;
  Await("tabLevel").Require<TabRankButton>().OnSelected.Connect(nullptr, [&](int) { ++selections; });
  Tap("tabLevel");
  EXPECT_EQ(selections, 1);

  EXPECT_FALSE(IsVisible("rankingTab/noti"));
  MasterObserver::Notify("end_leagues", true);
  EXPECT_TRUE(IsVisible("rankingTab/noti"));
}

TEST_F(RankingLists, TheFirstVisitStoresAHundredUsersThatOutlastARestart) {
  LaunchInMenu();
  // Nothing is stored until a ranking tab is opened; the visit below makes the users.
  EXPECT_FALSE(Manager().GetRankingGlobal());
  OpenTab("tabLevel");
  const std::vector<std::string> names = Names(Manager().GetRankingGlobal().value().global_rank);
  ASSERT_EQ(names.size(), 100u);
  // Every simulated user has a level from 100 up, so the player at level 3 is below them all.
  EXPECT_EQ(TextOf("rankGlobal/myRank/rankText"), "100+");
  // All hundred users are ahead, so the stored rank is 101 although the label stops at "100+".
  EXPECT_EQ(Player().game_info.rank, 101);
  // "100+" is the player's alone.
  EXPECT_EQ(ListRank("rankGlobal", 96), "absent");
  // Row 96 has no live object until the list jumps there. The podium takes places 1 to 3, so row 0
  // is place 4 and row 96 is place 100.
  Await("rankGlobal").GetInChildren<RecyclingList>()->JumpTo(96);
  Wait(0.1f);
  EXPECT_EQ(ListRank("rankGlobal", 96), "100");

  RestartInMenu();
  EXPECT_EQ(Names(Manager().GetRankingGlobal().value().global_rank), names);
}

TEST_F(RankingLists, AMissingOrDamagedFileGivesNewSimulatedUsers) {
  LaunchInMenu();
  // The bad content is written while the game runs and read by the restart, which must come up
  // with no ranking rather than fail.
  Files().Write(RankingManager::FILE_DATA_RANKING_GlOBAL, "damaged");
  RestartInMenu();
  EXPECT_FALSE(Manager().GetRankingGlobal());
  OpenTab("tabClassic");
  EXPECT_EQ(Manager().StoredRankingGlobal().global_rank.size(), 100u);
  // The classic tab shows its own order even on the visit that made the users.
  EXPECT_EQ(ListRank("rankClassic", 0), "4");
}

TEST_F(RankingLists, ThePlayerFollowsEveryUserWithTheSameValue) {
  struct Case {
    const char* tab;
    int level;
    int classicScore;
    const char* playerRank;
    // None for the player.
    const char* firstName;
  };
  // At level 20 Ann, Ben and Cat stay ahead, so the player is fourth. With a classic score of 300
  // Eve and Ben stay ahead, so the player is third. A value below everyone's gives 6, one above
  // everyone's gives 1 and puts the player on the top step.
  for (const Case& c :
       {Case{"tabLevel", 20, 0, "4", "Ann"}, Case{"tabLevel", 40, 0, "1", nullptr}, Case{"tabLevel", 1, 0, "6", "Ann"},
        Case{"tabClassic", 1, 300, "3", "Eve"}, Case{"tabClassic", 1, 10, "6", "Eve"}}) {
    // The classic score is set by a callback handed to the launch, not after the menu is up.
    LaunchInMenu(c.level, [&] { PlayerProgress::SetHighScoreClassicMode(c.classicScore); });
    StoreFive();
    OpenTab(c.tab);
    // The view makes this a comparison of text; two plain character pointers would be compared by
    // address.
    const std::string panel = c.tab == std::string_view("tabLevel") ? "rankGlobal" : "rankClassic";
    EXPECT_EQ(TextOf(panel + "/myRank/rankText"), c.playerRank) << c.tab << c.level << c.classicScore;
    EXPECT_EQ(TextOf(panel + "/place1/nameText"), c.firstName ? c.firstName : Player().name) << c.tab << c.level;
    // Each case launches a game of its own, so this one has to end before the loop goes round.
    Quit();
  }
}

TEST_F(RankingLists, ThePlayerAboveEveryoneMovesEveryUserDownOnePlace) {
  LaunchInMenu(40);
  StoreFive();
  OpenTab("tabLevel");
  // The player's 40 beats Ann's 30, so the five users take places 2 to 6.
  EXPECT_EQ(Player().game_info.rank, 1);
  EXPECT_EQ(TextOf("rankGlobal/place2/nameText"), "Ann");
  // The podium holds the player, Ann and Ben; the list starts with Cat.
  EXPECT_EQ(ListRank("rankGlobal", 0), "4");
  EXPECT_TRUE(IsVisible("rankGlobal/myRank/playerFrame"));
}

TEST_F(RankingLists, AListShorterThanThePodiumFillsTheStepsItCan) {
  LaunchInMenu(40);
  DataRankingGlobal record;
  // One user and the player fill two steps. The list is left with no rows, and its count must be 0
  // rather than 2 - 3.
  record.global_rank = {User("Ann", 30, 100)};
  Manager().SetRankingGlobal(std::move(record));
  OpenTab("tabLevel");
  EXPECT_TRUE(IsVisible("rankGlobal/place1") && IsVisible("rankGlobal/place2"));
  EXPECT_FALSE(IsVisible("rankGlobal/place3"));
  EXPECT_EQ(TextOf("rankGlobal/place2/nameText"), "Ann");
  EXPECT_EQ(Await("rankGlobal").GetInChildren<RecyclingList>()->Count(), 0);
}

TEST_F(RankingLists, ARowShowsWhatItsLookHas) {
  LaunchInMenu();
  // The row is built by itself under the menu screen, so its parts can be taken away one at a time
  // without a list binding it again.
  GameObject& root = Await("UIMainMenuScreen").AddChild("row");
  UIRankUser& row = BuildRankUserRow(root);
  DataUser user = User("Zed", 1, 0);
  user.country = "nowhere";
  row.SetBaseInfor(user, false, true);
  EXPECT_TRUE(row.txtGoldenName->Object().ActiveSelf());
  EXPECT_EQ(row.imgCountry->sprite.Name(), FlagManager::getFlagSprite("us", {}).Name()) << "an unknown country";
  // Without a golden text the same call falls back to the plain name, which must also be made
  // visible.
  row.txtGoldenName = nullptr;
  row.SetBaseInfor(user, false, true);
  EXPECT_EQ(row.txtName->text, "Zed");
  EXPECT_TRUE(row.txtName->Object().ActiveSelf());
  row.SetTextLevel(1234);
  EXPECT_EQ(row.txtLevel->text, "1.234");
  // The prefix is a text key, shown here as "Lv."; without one the number stands alone, grouped
  // with a dot.
  row.prefixLevelValue = "ranking_level";
  row.SetTextLevel(1234);
  EXPECT_EQ(row.txtLevel->text, "Lv. 1.234");
  // A look without a level text is allowed, and the call must simply do nothing with it.
  row.txtLevel = nullptr;
  row.SetTextLevel(5);
}

TEST_F(RankingLists, SortsKeepTheStoredOrderOfTiesAndNumberEveryPlace) {
  LaunchInMenu();
  StoreFive();
  // The names are taken from a copy, so the sort by score that follows cannot reorder them.
  const auto byLevel = Manager().GetRankingGlobal().value().global_rank;
  EXPECT_EQ(Names(byLevel), (std::vector<std::string>{"Ann", "Ben", "Cat", "Dan", "Eve"}));
  const auto byScore = Manager().GetRankingClassic().value().global_rank;
  EXPECT_EQ(Names(byScore), (std::vector<std::string>{"Eve", "Ben", "Cat", "Ann", "Dan"}));
  // Places run from 1 to 5 without gaps or shared numbers, even where two users tie.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(byScore[i].game_info.rank, i + 1);
  // The stored entries carry the last numbering.
  EXPECT_EQ(Manager().StoredRankingGlobal().global_rank[0].game_info.rank, 4);
}

TEST_F(RankingLists, AListWithoutThePlayersEntryRanksThePlayerFarBelow) {
  LaunchInMenu();
  // The rank given to a player missing from the list varies from one call to the next, so the
  // range is checked over 200 of them. Storing the list is enough to set it; no tab is opened.
  for (int i = 0; i < 200; ++i) {
    StoreFive();
    ASSERT_GE(Player().game_info.rank, 800);
    ASSERT_LE(Player().game_info.rank, 999);
  }
}

TEST_F(RankingLists, TheBackendFetchWithoutATokenAnswersTheStoredList) {
  LaunchInMenu();
  StoreFive();
  std::vector<std::string> answered;
  Manager().RequestGetRankGlobal([&](const DataRankingGlobal& record) { answered = Names(record.global_rank); });
  // The answer comes through a callback, so the test gives it a second to arrive before reading
  // the names.
  Wait(1);
  EXPECT_EQ(answered, (std::vector<std::string>{"Ann", "Ben", "Cat", "Dan", "Eve"}));
}

// How long its frames take is a benchmark's business (LongRankingList); this keeps the rows few.
TEST_F(RankingLists, AListOfThousandsOpensAndScrollsWithAFewLiveRows) {
  LaunchInMenu();
  DataRankingGlobal record;
  // Levels run from 100 to 499 and repeat every 400 users, so there are many ties and the player
  // is below them all.
  for (int i = 0; i < 5000; ++i) record.global_rank.push_back(User("User" + std::to_string(i), 100 + i % 400, i));
  Manager().SetRankingGlobal(std::move(record));

  Tap("rankingTab");
  Await("rankGlobal/listWell");
  auto& list = Await("rankGlobal").GetInChildren<RecyclingList>()->Object().Require<RecyclingList>();
  // 5000 users less the three on the podium; the player, ranked below them, adds no row.
  EXPECT_EQ(list.Count(), 4997);
  // The number of live rows depends on the view and not on the 4997 entries, and it must stay as
  // small after the long scroll.
  EXPECT_LT(list.LiveCount(), 20);
  list.ScrollTo(4900, 100'000);
  // The first live row lies somewhat above the target, so the wait allows a distance of as many
  // rows as are live.
  EXPECT_TRUE(RunUntil([&] { return list.FirstLiveIndex() >= 4900 - list.LiveCount(); }, 10));
  EXPECT_GT(list.FirstLiveIndex(), 4000);
  EXPECT_LT(list.LiveCount(), 20);
}

}  // namespace
}  // namespace plumfall
