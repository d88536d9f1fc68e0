// A sample of the packaged levels, each won by the bot in the real game, with taps alone.

#include "app/drive/level_bot.h"
#include "support/game_test.h"

namespace plumfall {
namespace {

class LevelBotReplay : public GameTest {};

TEST_F(LevelBotReplay, WinsASampleOfThePackagedLevels) {
  // The first level, a chain, ice, cups, bugs, layered boxes, water, and composed ones from the middle and the end.
  const std::pair<int, uint64_t> cases[] = {{1, 1}, {11, 2}, {18, 3}, {32, 4}, {40, 5}, {46, 6}, {14, 7}, {88, 8}, {173, 9}};
  for (const auto& [level, seed] : cases) {
    const LevelRun run = PlayLevel(*this, level, seed);
    EXPECT_TRUE(run.won) << "level " << level << ", seed " << seed << ", " << run.drops << " drops";
  }
}

}  // namespace
}  // namespace plumfall
