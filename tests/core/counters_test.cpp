/*
 * Checks the stored counters from the bottom up: the scrambled preferences, the game resources and
 * levels kept in them, and the table that gives resources their names and icons. GameResTest
 * records two trails, the flow log as text and the amount readable at each change notice, so that
 * tests can check order as well as totals. Several tests write to the preferences directly,
 * beneath the layer they examine, to stand for damaged or older data.
 */
#include <climits>

#include "base/archive.h"
#include "base/format.h"
#include "base/text.h"
#include "core/core_test.h"
#include "core/events/observer.h"
#include "core/resources/db_sprite_resource_so.h"
#include "core/resources/game_res.h"
#include "core/storage/player_prefs_base.h"

namespace plumfall {
namespace {

constexpr DataTypeResource kBooster(RES_type::BOOSTER, 2);

using Scrambled = PlayerPrefsBase;
using ScrambledPrefsTest = CoreTest;
using RewardRecordTest = CoreTest;

TEST_F(ScrambledPrefsTest, ValuesComeBackAlsoUnderAKeyWithoutLetters) {
  for (const std::string_view key : {"mem_Zz", "12_3"}) {
    for (const int value : {0, 1, -1, 60, -100000234, Scrambled::kMinInt, Scrambled::kMaxInt}) {
      Scrambled::setInt(key, value);
      // The fallback 5 is not among the stored values, so a lost value cannot pass for a kept one.
      // The second read shows that the first did not disturb the entry.
      EXPECT_EQ(Scrambled::getInt(key, 5), value);
      EXPECT_EQ(Scrambled::getInt(key, 5), value);
    }
    Scrambled::setFloat(key, 1.5f);
    EXPECT_EQ(Scrambled::getFloat(key), 1.5f);
  }
  // The key itself must not appear in the preferences in readable form.
  EXPECT_FALSE(Prefs().HasKey("mem_Zz"));
}

TEST_F(ScrambledPrefsTest, TheStoredFormIsFixed) {
  // The key and the word are written by hand because a changed scheme could still pass a round
  // trip while losing existing saves. The word in the next case differs by a single bit and is
  // refused, so the fallback -9 comes back.
  Prefs().SetInt("nvsk", 7 << 11);
  EXPECT_EQ(Scrambled::getInt("gold"), 3);
  Prefs().SetInt("nvsk", 6 << 11);
  EXPECT_EQ(Scrambled::getInt("gold", -9), -9);
}

TEST_F(ScrambledPrefsTest, APlainValueMovesOnceAndNeverOverANewerOne) {
  Prefs().SetInt("old", 8);
  Prefs().SetString("text", "hello");
  Prefs().SetInt("stale", 1);
  // Now both forms exist: the scrambled 2 must win, and the plain 1 must go.
  Scrambled::setInt("stale", 2);
  // The first round moves the plain values; the second has only the scrambled ones to read.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(Scrambled::getInt("old"), 8);
    EXPECT_EQ(Scrambled::getString("text"), "hello");
    EXPECT_EQ(Scrambled::getInt("stale"), 2);
    EXPECT_FALSE(Prefs().HasKey("old") || Prefs().HasKey("text") || Prefs().HasKey("stale"));
  }
}

class GameResTest : public CoreTest, public Tracked {
 protected:
  GameResTest() {
    Observer::AddObserver(notice::kResourcesChanged, this, &GameResTest::OnChanged);
    GameRes::OnResourceFlow->Connect(this, [this](const ResourceFlow& flow) {
      flows +=
          Format("{} {} {}>{} {};", flow.FlowType(), flow.nameRes, flow.valueBefore, flow.valueAfter, flow.description);
    });
  }

  // Reads the amount inside the notice, which proves that the new value is stored before listeners
  // are told.
  void OnChanged(NoticeValue) { amountsAtNotice.push_back(GameRes::GetRes(kBooster)); }

  std::string flows;
  std::vector<int> amountsAtNotice;
};

TEST_F(GameResTest, AnOverspendStoresZeroAndLogsTheShortfall) {
  // This read also leaves its fallback behind as the amount: the spend below starts from 2, though
  // a counter that was never read starts from 0.
  EXPECT_EQ(GameRes::GetRes(kBooster, 2), 2);
  // 2 - 3 is -1: the flow log keeps that figure to show the shortfall, while 0 is stored and the
  // call returns false.
  EXPECT_FALSE(GameRes::AddRes(kBooster, -3, "play"));
  EXPECT_EQ(GameRes::GetRes(kBooster, 2), 0);
  // The false keeps this grant out of the flow log, but the change notice is still sent.
  EXPECT_TRUE(GameRes::AddRes(kBooster, 1, "gift", false));
  // Adding nothing is logged as a sink from 0 to 0 and sends no notice, so only two amounts are
  // recorded.
  EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 0, "none"));
  EXPECT_EQ(Scrambled::getInt("game_res_booster_2"), 1);
  EXPECT_EQ(flows, "sink booster_2 2>-1 play;sink gold 0>0 none;");
  EXPECT_EQ(amountsAtNotice, (std::vector{0, 1}));
}

TEST_F(GameResTest, AHugeGrantNeverWrapsRound) {
  GameRes::AddRes(kBooster, INT_MAX, "");
  GameRes::AddRes(kBooster, INT_MAX, "");
  // The cap is the largest value that the scrambled form can hold, not INT_MAX.
  EXPECT_EQ(GameRes::GetRes(kBooster), Scrambled::kMaxInt);
}

TEST_F(GameResTest, ADelayedAddReadsTheAmountWhenItRuns) {
  // The last argument delays the add by one second. The quiet grant at 0.9 seconds makes the
  // amount 1, so the delayed one must log 1>6; had it read the amount when called, it would log
  // 0>5.
  GameRes::AddRes(kBooster, 5, "late", true, 1);
  RunSeconds(0.9f);
  GameRes::AddRes(kBooster, 1, "now", false);
  RunSeconds(0.2f);
  EXPECT_EQ(flows, "source booster_2 1>6 late;");
  EXPECT_EQ(amountsAtNotice, (std::vector{1, 6}));
}

TEST_F(GameResTest, ADamagedCounterIsReadAsTheNearestEndOfItsRangeAndReportedOnce) {
  struct Case {
    const char* key;
    int stored;
    // A damaged file may hold any word under the scrambled key, not only one that setInt writes.
    bool isRawWord;
    // A plain function pointer, so that each row can go through the getter that the game uses for
    // its counter.
    int (*read)();
    int expected;
  };
  // A heart count of -1 gives 0 and not the fallback 5, because the entry exists. Levels begin at
  // 1, so 0 and -1 both become 1. The full ticket counter is in range and must pass without a
  // report.
  const Case kCases[] = {
      {"game_res_heart_0", -1, false, [] { return GameRes::GetRes(DataTypeResource(RES_type::HEART), 5); }, 0},
      {"game_res_gold_0", INT_MAX, true, [] { return GameRes::GetRes(DataTypeResource(RES_type::GOLD)); }, 0},
      {"game_res_lv_adventure", -1, false, [] { return GameRes::GetLevel(Level_type::Adventure); }, 1},
      {"game_res_lv_cm", 0, false, [] { return GameRes::LevelCommon(); }, 1},
      {"game_res_ticket", Scrambled::kMaxInt, false, [] { return GameRes::getRes(RES_type::TICKET); },
       Scrambled::kMaxInt},
  };
  for (const Case& test : kCases) {
    // Written under the scrambled key but past setInt, so that the getter has to decode a word it
    // did not produce.
    if (test.isRawWord) Prefs().SetInt(Scrambled::getKey(test.key), test.stored);
    if (!test.isRawWord) Scrambled::setInt(test.key, test.stored);
  }
  // Each counter is read four times over two starts, and a damaged one may be reported just once
  // in all.
  for (int start = 0; start < 2; ++start) {
    for (const Case& test : kCases) {
      EXPECT_EQ(test.read(), test.expected) << test.key;
      EXPECT_EQ(test.read(), test.expected) << test.key;
    }
    Restart();
  }
  EXPECT_TRUE(WasLogged("The stored \"game_res_gold_0\" of -524289 is out of range: 0 is used instead"));
  const std::vector<std::string> lines = Split(LoggedText(), '\n');
  for (const Case& test : kCases) {
    const auto naming = std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(Format("\"{}\"", test.key)) != std::string::npos; });
    // A row whose stored and expected values agree was never damaged, so no line may name it.
    EXPECT_EQ(naming, test.stored == test.expected ? 0 : 1) << test.key;
  }
}

TEST_F(GameResTest, LevelsRiseWithTheCommonOneAndLast) {
  GameRes::IncreaseLevel(Level_type::Adventure);
  GameRes::IncreaseLevel(Level_type::Common);
  // The higher old level comes first: the later 3 must not pull Normal back from 12.
  for (const int old : {12, 3}) {
    Scrambled::setInt("game_res_level", old);
    GameRes::transLevelOld2New();
  }
  // The levels are read after a restart, so they come from storage and not from memory.
  Restart();
  EXPECT_EQ(GameRes::LevelCommon(), 3);
  EXPECT_EQ(GameRes::GetLevel("adventure"), 2);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 12);
  EXPECT_EQ(GameRes::GetLevel(Level_type::Classic), 1);
}

TEST_F(RewardRecordTest, EveryGrantableResourceHasItsOwnNameAndIcon) {
  std::vector<DataTypeResource> keys{
      {RES_type::GOLD, 0}, {RES_type::TICKET, 0}, {RES_type::HEART, 0}, {RES_type::BUILDING_HAMMER, 0}};
  for (int booster = 0; booster < 5; ++booster) keys.emplace_back(RES_type::BOOSTER, booster);
  const DB_SpriteResourceSO& table = *DB_SpriteResourceSO::Instance();
  // Names and icons share one set, where an insert fails on any repeat.
  std::set<std::string> seen;
  for (const DataTypeResource key : keys) {
    EXPECT_TRUE(seen.insert(table.GetNameResource(key).value()).second);
    EXPECT_TRUE(seen.insert(table.GetIcon(key).Name()).second);
    EXPECT_TRUE(table.GetIcon(key) && table.GetBg(key));
  }
  EXPECT_FALSE(table.GetIcon({RES_type::AVATAR, 1}));
  // An index outside the icon list is clamped to its nearest end.
  EXPECT_EQ(table.GetIcon(-3).Name(), table.icon.front());
  EXPECT_EQ(table.GetIcon(999).Name(), table.icon.back());
}

TEST_F(RewardRecordTest, TheFirstRowOfAKeyWins) {
  DB_SpriteResourceSO table;
  table.matchTypeId = {{"first", kBooster}, {"second", kBooster}};
  table.Initialize();
  // The second row for the same key is reported by its index and ignored.
  EXPECT_EQ(TakeLoggedErrors("BOOSTER_2 in DB_SpriteResourceSO index 1"), 1);
  EXPECT_EQ(table.GetNameResource(kBooster), "first");
  // The key is known but this table has no icons, so the result is an empty sprite.
  EXPECT_FALSE(table.GetIcon(kBooster));
}

TEST_F(RewardRecordTest, ALineSurvivesJson) {
  DataResource line(kBooster, 3);
  // The icon and background are set so that a field missing from the JSON would break the
  // equality.
  line.icon = Sprite("icons/gift");
  line._idBg = 1;
  EXPECT_EQ(FromJson<DataResource>(ToJson(line)), line);
}

}  // namespace
}  // namespace plumfall
