/*
 * Checks how the stored list of promoted games is replaced and how the button, the rows and the
 * native slot pick from it, inside a running game. A list enters through Publish or parserPromo,
 * and LoadPromoGames reads back what was stored. Clicks are kept in preference texts of package
 * and time, so a test can write them directly or age them by moving the clock. The order of calls
 * matters, because nextGamePromo moves the rotation on which the later expectations rest.
 */
#include "base/format.h"
#include "kit/promotion/promo_store.h"
#include "kit/promotion/promotion_test.h"

namespace plumfall {
namespace {

using Rotation = PromotionTest;

// A null game becomes a dash, so an empty pick keeps its place in the expected text.
std::string Names(const std::vector<PromoGamePtr>& games) {
  std::string names;
  for (const PromoGamePtr& game : games) names += game ? game->name : "-";
  return names;
}

TEST_F(Rotation, TheListIsReplacedByANewGameOrANewVersion) {
  // The rows build on one another. Version 2 with "ab" brings nothing new and "abc" stays; "ad"
  // has the same version but a new d, so it replaces the list; versions 3 and 4 replace it
  // whatever they hold, even nothing.
  const std::tuple<int, const char*, const char*> steps[] = {
      {2, "abc", "abc"}, {2, "ab", "abc"}, {2, "ad", "ad"}, {3, "d", "d"}, {4, "", ""}};
  for (const auto& [version, remote, stored] : steps) {
    Publish(version, remote);
    EXPECT_EQ(Names(LoadPromoGames()), stored);
  }
}

TEST_F(Rotation, HostileListsCannotCorruptTheStoredOne) {
  // Stored without escaping, these quotes would end the name and add a second pkg.
  const std::string name = R"(x\","pkg":"evil)";
  Publish(1, {Game('a').Set("name", name)});
  // Version 9 is above the stored 1, so the shape of these lists, not their version, has to keep
  // them out.
  for (const char* remote : {R"({"ver":9,"games":[{"na)", "[]", R"({"ver":9,"games":7})", R"({"ver":9,"games":[1]})"}) {
    Promotion().parserPromo(remote);
  }
  ASSERT_EQ(Names(LoadPromoGames()), name);
  EXPECT_EQ(LoadPromoGames()[0]->pkg, "com.game.a");
}

TEST_F(Rotation, TheButtonGoesRoundAndSkipsAClickedGameForADay) {
  const auto next = [] { return Promotion().nextGamePromo(); };
  Publish(1, "abc");
  // A braced list is evaluated from left to right, so the current a comes first, then b, c and a
  // again.
  EXPECT_EQ(Names({Promotion().getGamePromo(), next(), next(), next()}), "abca");

  Promotion().onClickPromoGame(Promotion().getGamePromo());
  EXPECT_EQ(Names({Promotion().getGamePromo(), next(), next()}), "bcb");
  WallClock().ShiftWallClock(23 * 3600);
  Promotion().onClickPromoGame(LoadPromoGames()[1]);
  Promotion().onClickPromoGame(LoadPromoGames()[2]);
  EXPECT_EQ(Names({next()}), "-");

  // Now 25 hours have passed since the click on a but only 2 since those on b and c, so a returns
  // alone and its record leaves the front of the text.
  WallClock().ShiftWallClock(2 * 3600);
  CrossPromotion::checkOvertimePromoClick();
  EXPECT_EQ(Names({next()}), "a");
  EXPECT_TRUE(Prefs().GetString("mem_game_promo_click").starts_with("com.game.b,"));
}

// A click keeps its game aside for a day, whether the game stays open, is minimised or starts again meanwhile; and a
// click that a clock set back leaves ahead of the clock keeps it aside no longer than that from then.
TEST_F(Rotation, AClickedGameComesBackADayLaterWhereverTheDayWasSpent) {
  const std::pair<const char*, std::function<void(double)>> moments[] = {
      {"open",
       [this](double seconds) {
         WallClock().ShiftWallClock(seconds);
         Wait(1);
       }},
      {"minimised", [this](double seconds) { MinimizeFor(seconds); }},
      {"restarted",
       [this](double seconds) {
         WallClock().ShiftWallClock(seconds);
         Restart();
         Wait(2.5f);
       }},
  };
  Publish(1, "a");
  for (const auto& [moment, spend] : moments) {
    for (const int daysBack : {0, 7}) {
      SCOPED_TRACE(Format("{}, the clock set back {} days", moment, daysBack));
      Prefs().SetString("mem_game_promo_click", "");
      Promotion().onClickPromoGame(Promotion().nextGamePromo());
      // The click was stamped before this, so with 7 days it lies ahead of the clock; the 23 and
      // 25 hours below count from the new time.
      WallClock().ShiftWallClock(-daysBack * 24 * 3600.0);
      EXPECT_EQ(Names({Promotion().nextGamePromo()}), "-");
      spend(23 * 3600);
      EXPECT_EQ(Names({Promotion().nextGamePromo()}), "-");
      spend(2 * 3600);
      EXPECT_EQ(Names({Promotion().nextGamePromo()}), "a");
    }
  }
}

TEST_F(Rotation, RowsMoveOnAndTakeClickedGamesLast) {
  Publish(1, "abcde");
  Prefs().SetInt("mem_idx_promo_ed", 4);
  EXPECT_EQ(Names(CrossPromotion::getListGamePromo(3)), "eab");
  Prefs().SetString("mem_game_promo_click",
                    Format(";com.game.c,{0};com.game.d,{0};com.game.a,{0}", WallClock().NowMs()));
  // The last row ended at b, so this one starts at c. The clicked c, d and a step back, e and b
  // come first, and c fills the third place.
  EXPECT_EQ(Names(CrossPromotion::getListGamePromo(3)), "ebc");
  Prefs().SetInt("mem_idx_promo_ed", -7);
  // A negative index counts as the start, and asking for nine gives the five there are.
  EXPECT_EQ(Names(CrossPromotion::getListGamePromo(9)), "beacd");
}

TEST_F(Rotation, ATileLeavesTheSlotPicturesToTheNativeSlot) {
  Publish(1, {Game('a').Set("ad_h", "http://a/h").Set("ad_v", "http://a/v")});
  const PromoGamePtr tile = CrossPromotion::getListGamePromo(1).at(0);
  EXPECT_EQ(tile->imgH + tile->imgV, "");
  // The row's blank pictures must not reach the stored game, from which this slot still reads.
  EXPECT_EQ(Promotion().getGame4Native(MyAdNativeOrient::Vertical)->imgV, "http://a/v");
}

TEST_F(Rotation, ANativeSlotTakesOnlyGamesWithItsPicture) {
  using enum MyAdNativeOrient;
  Publish(1, {Game('a'), Game('b').Set("ad_h", "http://b/h"), Game('c').Set("ad_h", "http://c/h")});
  EXPECT_EQ(Names({Promotion().getGame4Native(Horizontal), Promotion().getGame4Native(Horizontal)}), "bb");
  // The ten seconds of one game run on the steady clock, which a clock set back leaves alone.
  WallClock().ShiftWallClock(-3600);
  WallClock().Advance(11);
  EXPECT_EQ(Names({Promotion().getGame4Native(Horizontal)}), "c");

  Prefs().SetString("mem_game_ntpromo_click", ";com.game.b,1;com.game.c,1");
  EXPECT_EQ(Names({Promotion().getGame4Native(Horizontal)}), "b");
  EXPECT_EQ(Prefs().GetString("mem_game_ntpromo_click"), "");
  EXPECT_EQ(Names({Promotion().getGame4Native(Vertical)}), "-");
}

TEST_F(Rotation, TheMoreGamesListSkipsBrokenRecords) {
  // Empty fields are accepted, and so is the missing link of the second record; the one put
  // between them stops after play and is dropped.
  const std::string first = "name:N,icon:http://i/a,gid:G,play:0,stic:1,ads:A,link:L";
  const std::string second = "name:M,icon:,gid:H,play:1,stic:0,ads:";
  Prefs().SetString("my_more_game_data_mem", first + ";name:X,icon:I,gid:G,play:0;" + second);
  SDKManager::Instance()->loadMoreGame();
  SDKManager::Instance()->saveMoreGame();
  EXPECT_EQ(Prefs().GetString("my_more_game_data_mem"), first + ";" + second);
}

}  // namespace
}  // namespace plumfall
