#pragma once
// Starts the game, and switches between the menu and the play modes.

#include <string_view>

#include "core/singleton.h"
#include "game/data/game_status.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/game_mode.h"

namespace plumfall {

class DataManager;
class HeartManager;

// It raises GameEvent::OnStartGame as it is created, so it comes last in the scene: see AddGameManagers.
class GameManager : public Singleton<GameManager>, public GameStatus {
 public:
  static constexpr std::string_view kClassicTemplate = "GameMode/ClassicMode";
  static constexpr std::string_view kAdventureTemplate = "GameMode/AdventureMode";
  static constexpr std::string_view kRankingTemplate = "GameMode/RakingChallengeMode";

  static inline AppStatic<FlowHooks> hooks;

  // With clearAll a new run begins; without, the saved board goes on.
  void PlayClassicMode(bool clearAll);
  // The player's current level, on the merge board or the card-sort board.
  void PlayAdventureMode();
  // actionHide runs behind the transition, once the round is loaded.
  void PlayRankingMode(Action actionHide = {});
  // Opens the level editor at once.
  void PlayEditMode();
  // Does nothing: card-sort levels are reached through PlayAdventureMode.
  void PlayDevozSortMode() {}
  // With cancelLoading the menu appears at once, without a transition.
  void BackToMenu(bool cancelLoading);
  // Clears the mode and brings the menu's music back, without showing the menu.
  void LeavePlay();
  void ClearCurrentMode();
  // The one way a day begins, at launch and in a game that kept running: when the date has moved on since the last new
  // day, the profile is stamped, GameEvent::OnNewDay raised, the day's popups queued and the day counted, all in one
  // frame, so that a quit or a kill stores the whole day or none of it. The launch asks as its splash ends; the menu as
  // it shows, as the window comes back and while it stays up. Says whether a day began.
  bool CatchUpNewDay();
  // The outcome of the attempt being played; Open when none is, or it is not yet decided. The inputs that lie
  // outside the mode (popups, screens, the booster bar) ask this.
  [[nodiscard]] static LevelOutcome CurrentOutcome();
  [[nodiscard]] static bool IsPlayDecided() { return CurrentOutcome() != LevelOutcome::Open; }

  Handle<DataManager> dataManager;
  Handle<HeartManager> heartManager;
  Handle<plumfall::GameMode> currentMode;
  // Index of the adventure's backdrop and fruit skins.
  int currentTheme = 0;
  // Where the level editor puts its objects.
  Handle<GameObject> levelItemsContainer;

 protected:
  void OnCreate() override;

 private:
  void Initialize();
  // The rest of the launch, once the splash has ended.
  void Ready();
  void Transition(Action onLoad, Action onComplete = {});
  void LoadMode(std::string_view templatePath);
  // Once the transition has lifted off a mode that was loaded behind it.
  void RevealMode();
  void PlayCardSortLevel();
};

}  // namespace plumfall
