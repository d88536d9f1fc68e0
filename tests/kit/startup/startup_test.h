#pragma once
// A fixture for the start of the game, in which only the test sets remote values.

#include "kit/startup/sdk_manager.h"
#include "support/game_test.h"
#include "support/no_ads.h"

namespace plumfall {

class StartupTest : public GameTest {
 protected:
  using Values = std::vector<std::pair<std::string, int>>;

  // Starts the game, or restarts it, with these preferences.
  void LaunchWith(const Values& values = {}) {
    Quit();
    beforeStart = [values] {
      Settings().Set("remoteConfig", "");
      Prefs().SetInt("time_splash_scr", 2);
      for (const auto& [key, value] : values) Prefs().SetInt(key, value);
    };
    Launch();
    WithholdTestAds();
    splashEnds = 0;
    closedGates.clear();
    SDKManager::CBFinishloadDing->Connect(nullptr, [this] { ++splashEnds; });
    SDKManager::CBFinishShowLanAge->Connect(nullptr, [this](ClosedGate gate) { closedGates.push_back(gate); });
  }

  void PassSplash(float seconds = 3) {
    ASSERT_TRUE(RunUntil([this] { return splashEnds > 0; }, seconds));
  }

  [[nodiscard]] static SDKManager& Manager() { return *SDKManager::Instance(); }

  int splashEnds = 0;
  std::vector<ClosedGate> closedGates;
};

}  // namespace plumfall
