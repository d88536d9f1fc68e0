#pragma once
// A whole-game fixture for everything that is reached through the main menu.

#include "game/data/data_manager.h"
#include "game/shop/packs/base_pack.h"
#include "game/shop/scheduler/abs_iap_manager.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"

namespace plumfall {

class MenuTest : public GameTest {
 protected:
  // Starts the game as a returning player at that adventure level, who stands in the menu with no guide or popup.
  // `prepare` runs last before the menu is made, when the player's data exists: the place to fill the wallet.
  void LaunchInMenu(int level = 3, const Action& prepare = {}) {
    LaunchBehindSplash();
    DataManager::SetLevel(level);
    UITutorial::SetTutorialStep(tutorial_step::kFinished);
    for (const char* guide : {"tut_tournament", "classicmodetut"}) UITutorial::CompleteTutorial(guide);
    // The launch is about to count a new day, and that day's reward is the one marked as taken.
    DataManager::SetLastDayRewarded(DataManager::DailyLogin() + 1);
    if (prepare) prepare();
    AwaitQuietMenu();
  }

  // Stops when the player's data exists and the menu does not yet.
  void LaunchBehindSplash() {
    Launch();
    ASSERT_TRUE(RunUntil([] { return DataManager::Instance() != nullptr; }));
  }

  void RestartInMenu() {
    Restart();
    AwaitQuietMenu();
  }

  void KillAndRestartInMenu() {
    Kill();
    RestartInMenu();
  }

  // Waits for the menu, and dismisses the offers that greet the player there.
  void AwaitQuietMenu() {
    Await("UIMainMenuScreen");
    int quietFrames = 0;
    ASSERT_TRUE(RunUntil([&] {
      UIManager::Require().HideAllPopup();
      if (auto* offers = AbsIAPManager::Find(); offers && offers->CurrentPopup()) offers->CurrentPopup()->Hide();
      quietFrames = CanTap("adventureModeButton") ? quietFrames + 1 : 0;
      return quietFrames > kQuietFrames;
    }));
  }

 private:
  static constexpr int kQuietFrames = 45;
};

}  // namespace plumfall
