#pragma once
// A whole-game fixture for everything that is reached through the main menu.

#include <filesystem>
#include <functional>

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

  // Stops the game round a step in every way in turn (see Stop): killed at each moment of its writes, then quit and
  // killed 0 to 2 frames after it; each time the game starts again in the menu over what the stop left. `setUp` readies
  // the game and answers the step, and `check` judges what came back. Answers the kills that came while it wrote.
  int StopRoundEachWay(const std::function<std::function<void()>()>& setUp, const std::function<void()>& check) {
    constexpr int kFramesAfter = 3;
    int killsWhileWriting = 0;
    for (const Stop::Kind kind : {Stop::Kind::KillWhileWriting, Stop::Kind::Quit, Stop::Kind::Kill}) {
      for (int at = 0; kind == Stop::Kind::KillWhileWriting || at < kFramesAfter; ++at) {
        const Stop stop{kind, at};
        SCOPED_TRACE(stop.Name());
        if (!TakeAndStop(stop, setUp())) break;
        Launch();
        AwaitQuietMenu();
        killsWhileWriting += kind == Stop::Kind::KillWhileWriting ? 1 : 0;
        check();
        if (HasFatalFailure()) return killsWhileWriting;
      }
    }
    return killsWhileWriting;
  }

  // Runs until that object shows, closing any interstitial on the way.
  void AwaitPastAds(std::string_view query) {
    ASSERT_TRUE(RunUntil([&] {
      if (CanTap("closeAdButton")) Tap("closeAdButton");
      return IsVisible(query);
    }));
  }

  // Empties the data folder, for a start as a new player.
  void ForgetAll() {
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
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
