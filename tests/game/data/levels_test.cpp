/*
 * Checks how a player's level number becomes a level file and a set of limits. The fixture fills
 * Levels::substitutes with a small order table, limit tables and level files, so the expected
 * numbers can be read off SetUp. A lookup goes from the order row to the file it names, and from
 * there to that file's row in the limits table; a remote order set through Config() comes before
 * the packaged rows. Relaunch() separates what was saved from what lived only in one run. The last
 * test sets no substitutes and walks the packaged data.
 */
#include "base/archive.h"
#include "game/data/data_level_extractor.h"
#include "support/game_data_test.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using Levels = DataLevelExtractor;

class LevelSelectionTest : public GameDataTest {
 protected:
  // The gaps in these tables matter to the tests: level 12 names file 16, which has a level file
  // but no row in ConfigLevel_92, and type 93 has a level file but no limits table.
  void SetUp() override {
    Launch();
    *Levels::substitutes = {
        {"Levels/ConfigLevelOrder", "Level,LevelUse,LevelType\n7,15,92\n12,16,92\n154,15,92"},
        {"Levels/ConfigLevel_92", "level,hasMove,requireMove\n15,true,40"},
        {"Levels/Level_92/Level00015", R"({"level":15})"},
        {"Levels/Level_92/Level00016", R"({"level":16})"},
        {"Levels/Level_93/Level00001", R"({"level":1})"},
        {"DataLevel/ConfigLevelDefault", "level,requireTime\n200,5\n154,6"},
    };
  }

  static void SetRemoteRows(const std::string& rows) {
    Config().SetListLevelOrder(ToJson(ConfigLevelOrder{"1", "Level,LevelUse,LevelType\n" + rows}));
  }

  static int FileOf(int level) { return Levels::GetLevelData(level).value().level; }
};

TEST(ConvertLevelTest, NumbersPastTheLastReplayFixedLevels) {
  // Pins exact results, because another calculation would send players to other levels. Numbers up
  // to 200, negative ones too, come back unchanged; 201 is the first to be replaced, by 154.
  const std::map<int, int> cases = {{-3, -3},   {200, 200}, {201, 154}, {202, 73},   {203, 162},
                                    {204, 81},  {205, 169}, {210, 104}, {213, 30},   {250, 86},
                                    {300, 107}, {500, 189}, {1000, 55}, {10000, 196}};
  for (const auto& [level, converted] : cases) EXPECT_EQ(Levels::ConvertLevel(level), converted) << level;
  // No exact value is pinned for these large numbers, only the range 30 to 199, which arithmetic
  // that overflowed could leave.
  for (const int level : {161'803'399, 2'000'000'000, INT32_MAX}) {
    EXPECT_GE(Levels::ConvertLevel(level), 30);
    EXPECT_LT(Levels::ConvertLevel(level), 200);
  }
}

TEST(LevelDataTest, AFileReadsAndWritesBackToTheSameText) {
  const std::string text =
      R"({"gamemode":0,"level":3,"hasMoveCount":true,"moveAmount":20,)"
      R"("missionRequires":[{"itemID":5,"itemType":3,"requireAmount":1}],)"
      R"("items":[{"itemID":2,"itemType":1,"position":{"x":0.1,"y":-2.5,"z":0.5},"inIce":true}],"cups":[],)"
      R"("movingItems":[],"fruits":[{"devozType":10,"position":{"x":1.5,"y":0.25,"z":0.5},"inIce":false}],)"
      R"("chainData":{"hasChain":true,"itemID":8,"devozType":4,"position":{"x":0.5,"y":0.5,"z":0.5}},)"
      R"("timeCount":false,"timeRemaining":0,"hasScoreCount":true,"scoreRemaining":900,"hasWater":true})";
  // Compares text, so the order of the fields and the way numbers are printed count as part of the
  // format.
  EXPECT_EQ(ToJson(FromJson<LevelData>(text).value()), text);
  // A null object reads as its default and an unknown key is skipped, rather than failing the
  // whole level.
  EXPECT_FALSE(FromJson<LevelData>(R"({"chainData":null,"unknown":1})").value().chainData.hasChain);
}

TEST_F(LevelSelectionTest, TheOrderRowNamesTheFileAndItsLimits) {
  EXPECT_EQ(FileOf(7), 15);
  // 201 has no row of its own; it converts to 154, whose row names file 15.
  EXPECT_EQ(FileOf(201), 15);
  EXPECT_EQ(Levels::GetLevelConfig(7).value().requireMove, 40);
  EXPECT_FALSE(Levels::GetLevelConfig(12));
  EXPECT_FALSE(Levels::GetLevelData(0));
}

TEST_F(LevelSelectionTest, ARemoteOrderReplacesOnlyItsOwnRowsAndOnlyForThisRun) {
  SetRemoteRows("7,16,92");
  // Both bad orders come after a good one and must leave it in force, so level 7 still gives file
  // 16 below.
  Config().SetListLevelOrder("abc");
  SetRemoteRows("7,sixteen,92");
  EXPECT_EQ(FileOf(7), 16);
  EXPECT_EQ(FileOf(154), 15);
  Relaunch();
  // The remote order was never saved, so the new run starts without it; the second half saves
  // first and keeps it.
  EXPECT_TRUE(Config().GetListLevelOrder().empty());

  SetRemoteRows("7,16,92");
  Config().saveListLevelOrder();
  Relaunch();
  EXPECT_EQ(Levels::GetLevelOrder(7).value().LevelUse, 16);
}

TEST_F(LevelSelectionTest, ARemoteRowWithoutItsFileOrTableGivesWayToThePackagedRow) {
  // The first row names file 99, which does not exist; the second names an existing file of type
  // 93, whose limits table does not. Either gap must reject the row for the level data and the
  // limits alike, or the two would describe different levels.
  for (const char* row : {"7,99,92", "7,1,93"}) {
    SetRemoteRows(row);
    EXPECT_EQ(FileOf(7), 15) << row;
    EXPECT_EQ(Levels::GetLevelConfig(7).value().requireMove, 40) << row;
  }
  EXPECT_TRUE(WasLogged("Levels/Level_92/Level00099"));
}

TEST_F(LevelSelectionTest, TheLimitsCacheFollowsTheRemoteStatisticsAndTheirVersion) {
  const auto& cache = *Levels::ListLevelConfigCache;
  Config().SetLevelStatsConfig(R"({"version":1,"LevelDefault":"level\nnot a number"})");
  // Fills three entries, for levels 199, 200 and 201. Level 199 has no default row and stays
  // empty, while 201 is looked up as 154 and gets 6. The unreadable remote table gives way to the
  // packaged one.
  Levels::SetLevelConfigCache(199, 3);
  ASSERT_EQ(cache.size(), 3u);
  EXPECT_FALSE(cache[0]);
  EXPECT_EQ(cache[2].value().requireTime, 6);

  // The same version, or text that does not parse, leaves the filled entries alone. The new table
  // shows only when the cache is filled again, as 77 for level 200.
  Config().SetLevelStatsConfig(R"({"version":1,"LevelDefault":"level,requireTime\n200,77"})");
  Config().SetLevelStatsConfig(R"({"version":3,)");
  EXPECT_EQ(cache.size(), 3u);
  Levels::SetLevelConfigCache(200, 1);
  EXPECT_EQ(cache[0].value().requireTime, 77);

  // A changed version empties the cache, and is itself kept for the next run without a separate
  // save call.
  Config().SetLevelStatsConfig(R"({"version":2})");
  EXPECT_TRUE(cache.empty());
  Relaunch();
  EXPECT_EQ(Config().GetLevelStatsConfig().version, 2);
}

// The default limits are keyed by the player's level number, each level's own table by its file's.
TEST_F(GameDataTest, ThePackagedDefaultLimitsAreThoseOfEachLevel) {
  Launch();
  Levels::SetLevelConfigCache(1, Levels::MAX_LEVEL);
  const auto& cache = *Levels::ListLevelConfigCache;
  ASSERT_EQ(cache.size(), static_cast<size_t>(Levels::MAX_LEVEL));
  for (int level = 1; level <= Levels::MAX_LEVEL; ++level) {
    std::optional<DB_LevelConfig> own = Levels::GetLevelConfig(level);
    // The cache was filled from level 1, so level n sits at index n - 1.
    const std::optional<DB_LevelConfig>& fallback = cache[static_cast<size_t>(level - 1)];
    ASSERT_TRUE(own && fallback) << level;
    // The own row carries the file's number; it takes the player's number here so that the
    // comparison is about the limits alone.
    own->level = level;
    EXPECT_EQ(ToJson(*own), ToJson(*fallback)) << level;
  }
}

}  // namespace
}  // namespace plumfall
