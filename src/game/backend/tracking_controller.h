#pragma once
// The times and moves of a level, stage by stage, for the batched event log. The modes use LogTracker instead.

#include <optional>
#include <string>
#include <vector>

#include "game/backend/play_streaks.h"

namespace plumfall {

// One number for each stage; absent while no level is tracked.
using StageFigures = std::optional<std::vector<int>>;

// Without a level, the operations that count do nothing.
class TrackingController : public PlayStreaks {
 public:
  // Every level has one stage.
  [[nodiscard]] static int CurrentStageLevel() { return 0; }

  static void OnStartGame(int stages = 1);
  static void SetRequireStageLevel(int requireTime, int totalMove);
  static void LogMove();
  // Adds that many seconds.
  static void SetBonusTime(int v);

  static void StartCountTime();
  static void StopCountTime();
  static void OnPauseGame();
  static void OnResumeGame();

  static void OnBackToMenu();
  static void OnReplay();
  static void OnEndGame(bool isWin, std::string lose_by = {});
  // The move counts and the play time stay.
  static void ClearTracking();

  [[nodiscard]] static const StageFigures& GetDurationsPlay();
  [[nodiscard]] static const StageFigures& GetTotalDuration();
  [[nodiscard]] static const StageFigures& GetRequireTimes();
  [[nodiscard]] static const StageFigures& GetTotalMove();
  [[nodiscard]] static const StageFigures& GetMoveCounts();
  [[nodiscard]] static const StageFigures& GetPlayTime();
  [[nodiscard]] static const StageFigures& GetRemainMove();
  [[nodiscard]] static const StageFigures& GetBonusTime();
};

}  // namespace plumfall
