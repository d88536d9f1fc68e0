// A short run of seeded random play over clock jumps either way and restarts, on the packaged remote values and with
// every remote feature on. The game fixture fails on any error logged meanwhile.

#include <fstream>

#include "app/drive/script.h"
#include "game/data/wallet.h"
#include "support/game_test.h"
#include "support/remote_variants.h"

namespace plumfall {
namespace {

constexpr std::string_view kMenu = "adventureModeButton";

class MonkeyRun : public GameTest, public testing::WithParamInterface<Remote> {
 protected:
  TempFolder settingsFolder;
};

TEST_P(MonkeyRun, KeepsEveryAmountAtZeroOrMoreAndEveryStartReachesTheMenu) {
  if (*GetParam().settings) {
    options.settingsFile = settingsFolder.PathOf("settings.json");
    std::ofstream(options.settingsFile) << GetParam().settings;
  }
  options.seed = 11;
  Launch();
  Script script(*this);
  for (const char* line : {"monkey 60", "clock +90000", "monkey 30", "restart", "clock -200000", "monkey 60",
                           "clock +3000000", "restart", "monkey 30", "clock -60", "restart"}) {
    SCOPED_TRACE(line);
    script.Execute(line);
  }
  EXPECT_NO_THROW(Await(kMenu, 60));
  for (const int amount : {Wallet::Coin(), Wallet::Ticket(), Wallet::Heart(), Wallet::BuildingHammer()}) {
    EXPECT_GE(amount, 0);
  }
  for (const EBoosterType type : kBoosterTypes) EXPECT_GE(Wallet::Booster(type), 0) << EnumToText(type);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::ValuesIn(kRemotes), RemoteName);

}  // namespace
}  // namespace plumfall
