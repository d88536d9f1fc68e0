#pragma once
// The beginnings of a sorting mode, in which fruits are moved between branches. It remembers which branch and which
// top fruit the player picked; the rules of the sort itself are not written yet. Nothing in the game makes one.

#include "game/flow/game_mode.h"

namespace plumfall::devoz_sort {

class Branch;
class DevozSort;

class DevozSortMode final : public GameMode {
 public:
  void Initialize() override {}
  void LoadLevel() override {}
  void Clear() override {}

  void SetDefault() { isPeeking = false; }
  void Replay() { isPeeking = false; }
  // Back to nothing picked.
  void ResetPeeking();
  [[nodiscard]] bool isCancelHandle() const { return true; }
  [[nodiscard]] bool isWinning() const { return maxCols == 0; }
  void SaveLastMove() {}
  void RewindPlay() {}
  void ResetAndUpdateGameManager() {}
  void Winning() {}
  void NextLevel() {}
  void AddOneBox() {}

  [[nodiscard]] bool IsPeeking() const { return isPeeking; }
  void SetPeeking(bool peeking) { isPeeking = peeking; }

  int maxCols = 0;
  int numberColors = 4;
  // A fruit is picked.
  bool isPeeking = false;
  // The branch that the picked fruit stands on, and the one chosen to receive it.
  Handle<Branch> currentBox;
  Handle<Branch> selectedBox;
  Handle<DevozSort> selectedImposter;
};

}  // namespace plumfall::devoz_sort
