#pragma once
// Follows one play of a level, counts its seconds, and reports its start and its end on the log channel.

#include <string>

#include "game/backend/play_streaks.h"

namespace plumfall {

class LogTracker : public PlayStreaks {
 public:
  // The level is loaded. Its time limit is in seconds, 0 for none.
  static void OnStartGame(int time = 0);

  // Counts real seconds from now on, unless it does so already. Every report stops the count.
  static void StartCountTime();
  static void StopCountTime();
  // Paused seconds count towards the total only.
  static void OnPauseGame();
  static void OnResumeGame();

  // A revive: the times are kept.
  static void OnContinue(int count = 0);
  // These three end the play.
  static void OnBackToMenu();
  static void OnReplay();
  static void OnEndGame(bool isWin, bool setStreak, std::string lose_by = {});

  static void ClearTracking();
  [[nodiscard]] static int GetDurationsPlay();
  [[nodiscard]] static int GetTotalDuration();
  [[nodiscard]] static int GetLevelTimes();
};

}  // namespace plumfall
