#pragma once
// A fixture with the game's data and flow managers in a bare scene: no interface, ads or backend.

#include "core/core_objects.h"
#include "engine/scene/templates.h"
#include "game/data/config_manager.h"
#include "game/data/data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_managers_template.h"
#include "kit/startup/sdk_manager.h"
#include "support/stage_test.h"
#include "support/test_platform.h"

namespace plumfall {

class GameDataTest : public StageTest {
 protected:
  // Builds the scene and runs its first frame. The template fills the object that holds the other managers.
  void Launch(const Template& addManagers = {}) {
    Instantiate([](GameObject& root) { AddCoreObjects(root); }, nullptr);
    Instantiate(
        [&](GameObject& root) {
          GameObject& managers = AddGameManagers(root);
          if (addManagers) addManagers(managers);
        },
        nullptr);
    RunFrame();
  }

  void EndSplash() { SDKManager::CBFinishloadDing->Emit(); }

  // Hooks and subscriptions end with the run; the data folder and the clock go on.
  void Quit() {
    Stage::Get().Shutdown();
    platform.Restart();
  }

  void Relaunch() {
    Quit();
    Launch();
  }

  void PassMinutes(double minutes) { platform.Time().Advance(minutes * 60); }

  static DataManager& Data() { return DataManager::Require(); }
  static ConfigManager& Config() { return ConfigManager::Require(); }
  static GameManager& Game() { return GameManager::Require(); }

  TestPlatform platform;
};

}  // namespace plumfall
