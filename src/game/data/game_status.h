#pragma once
// The game-wide play state. GameManager inherits these members; the layers below it name them through GameStatus.

#include <vector>

#include "base/app_static.h"
#include "base/signal.h"
#include "game/data/game_types.h"
#include "game/data/manager_registry.h"

namespace plumfall {

class GameStatus {
 public:
  // Modes run their frame loop only while RUNNING. Returning to the menu leaves the state as it was.
  [[nodiscard]] static EGameState GameState() { return *state_; }
  static void SwitchGameState(EGameState newState) { *state_ = newState; }
  static void Pause();
  static void Resume();

  // The mode being played, or played last.
  [[nodiscard]] static EGameMode GameMode() { return *mode_; }
  static void ChangeGameMode(EGameMode newMode) { *mode_ = newMode; }

  // The classic counter in the classic mode, the adventure level in the others.
  [[nodiscard]] static int CurrentLevel() { return *level_; }
  static void SetCurrentLevel(int level) { *level_ = level; }

  // Chooses the place name under which the popup queue offers its packs.
  [[nodiscard]] static int StatePlay() { return *statePlay_; }
  static void SetStatePlay(int statePlay) { *statePlay_ = statePlay; }

  // Null means that the feature is absent.
  template <class T>
  [[nodiscard]] static T* GetManagerComponent() {
    return ManagerRegistry::Find<T>();
  }

  // The adventure mode was opened as the level editor.
  static inline AppStatic<bool> isOnEditMode;
  // The adventure mode is rebuilding its level.
  static inline AppStatic<bool> isOnLoadLevel;
  // Two remote lists, read at launch.
  static inline AppStatic<std::vector<int>> CollapseSystem;
  static inline AppStatic<std::vector<int>> NewDevozSystem;

  static inline AppStatic<Signal<>> OnPause;
  static inline AppStatic<Signal<>> OnResume;
  // Raised once per launch, after the main menu is first shown.
  static inline AppStatic<Signal<>> OnLoadingCompleted;

 private:
  static inline AppStatic<EGameState, EGameState::NONE> state_;
  static inline AppStatic<EGameMode, EGameMode::CLASSIC> mode_;
  static inline AppStatic<int> level_;
  static inline AppStatic<int> statePlay_;
};

}  // namespace plumfall
