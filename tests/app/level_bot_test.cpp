// The level bot in the real game, by taps alone: the figures that keep the difficulty curve honest, on a sample of
// the packaged levels, and its players on a level of the test's own.

#include "app/drive/level_bot.h"
#include "support/level_fixtures.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace plumfall {
namespace {

class LevelBotReplay : public testing::Test {
 protected:
  // Each run on a driver and a data folder of its own, as the bot's program gives it: the wall clock of a driver that
  // played before has moved on.
  LevelRun Play(int level, uint64_t seed, BotStyle style = {}) {
    const TempFolder folder;
    Driver driver;
    driver.options.dataFolder = folder.Path();
    driver.afterStart = afterStart;
    return PlayLevel(driver, level, seed, style);
  }

  int Wins(std::span<const int> levels, int seeds) {
    int wins = 0;
    for (const int level : levels) {
      for (int seed = 1; seed <= seeds; ++seed) wins += Play(level, static_cast<uint64_t>(seed)).won;
    }
    return wins;
  }

  Action afterStart;
};

TEST_F(LevelBotReplay, TheGuidesStayEasy) {
  // Dropping, the box, the clear's and the bomb's guides, the chain, ice, and plain ones between them.
  constexpr int kGuides[] = {1, 3, 4, 8, 11, 14, 18, 20};
  constexpr int kSeeds = 3;
  EXPECT_GE(Wins(kGuides, kSeeds), 22) << "of " << std::size(kGuides) * kSeeds << " runs";
}

TEST_F(LevelBotReplay, AMergeLevelThatDoesNotStartFailsTheRunAndIsNamed) {
  // The level order leads to a file that is not there.
  afterStart = [] {
    *DataLevelExtractor::substitutes = {
        {"Levels/ConfigLevelOrder", Format("Level,LevelUse,LevelType\n{},1,9", AdventureTest::kPlainLevel)}};
  };
  try {
    (void)Play(AdventureTest::kPlainLevel, 1);
    ADD_FAILURE() << "the run went by as a level of another mode";
  } catch (const DriveError& error) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "level 9 did not start: Levels/Level_9/Level00001", error.what());
  }
  EXPECT_GE(TakeLoggedErrors("Levels/Level_9/Level00001 cannot be read"), 1);
}

TEST_F(LevelBotReplay, TheHardestLevelsStayWinnableWithoutBoosters) {
  // The hardest of the late levels, as the table in docs/levels.md lists them.
  for (const int level : {189, 193}) {
    EXPECT_GE(Wins(std::array{level}, 5), 1) << "level " << level << " was never won";
  }
}

// No goal that a player can reach and no limit: the pile grows to the line.
class LevelBotPlayers : public LevelBotReplay {
 protected:
  LevelBotPlayers() {
    afterStart = [] { AdventureTest::Substitute(LevelWith()); };
  }
};

TEST_F(LevelBotPlayers, ALostRunSaysHowItEnded) {
  EXPECT_EQ(Play(AdventureTest::kPlainLevel, 4, {.blind = true}).loss, LevelLoss::kLine);
  afterStart = [] { AdventureTest::Substitute(WithMoves(LevelWith(), 3)); };
  const LevelRun run = Play(AdventureTest::kPlainLevel, 4);
  EXPECT_EQ(run.loss, LevelLoss::kMoves);
  EXPECT_EQ(run.drops, 3);
}

TEST_F(LevelBotPlayers, ABlindPlayerDropsAtRandomYetRepeatsARunForItsSeed) {
  const LevelRun first = Play(AdventureTest::kPlainLevel, 4, {.blind = true});
  const LevelRun again = Play(AdventureTest::kPlainLevel, 4, {.blind = true});
  const LevelRun careful = Play(AdventureTest::kPlainLevel, 4);
  EXPECT_FALSE(first.won);
  EXPECT_EQ(first.drops, again.drops);
  EXPECT_NE(first.drops, careful.drops);
}

TEST_F(LevelBotPlayers, ABoosterPlayerClearsAndBombsByTapsWhenThePileNearsTheLine) {
  const LevelRun plain = Play(AdventureTest::kPlainLevel, 5, {.blind = true});
  const LevelRun helped = Play(AdventureTest::kPlainLevel, 5, {.blind = true, .boosters = true});
  EXPECT_EQ(plain.boosters, 0);
  // Counted once the bar shows it spent.
  EXPECT_EQ(helped.boosters, 2);
  EXPECT_GT(helped.drops, plain.drops) << "the boosters bought no room";
}

}  // namespace
}  // namespace plumfall
