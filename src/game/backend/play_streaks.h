#pragma once
// The runs of wins and losses in each mode, and what is being played. Both play trackers inherit these members.

#include "game/data/game_types.h"

namespace plumfall {

class PlayStreaks {
 public:
  [[nodiscard]] static EGameMode CurrentMode();
  [[nodiscard]] static int CurrentLevel();

  [[nodiscard]] static int ConsecutiveWin(EGameMode mode = EGameMode::CLASSIC);
  [[nodiscard]] static int ConsecutiveLose(EGameMode mode = EGameMode::CLASSIC);
  // Stores the value or, with isAdd, adds it.
  static void SetConsecutiveWin(int value, bool isAdd, EGameMode mode);
  static void SetConsecutiveLose(int value, bool isAdd, EGameMode mode);

 protected:
  // Lengthens one streak of the current mode and ends the other.
  static void CountResult(bool isWin);
};

}  // namespace plumfall
