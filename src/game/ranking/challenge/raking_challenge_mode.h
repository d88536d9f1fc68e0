#pragma once
// One round of the daily challenge: the merge loop on an empty board, against the clock, with no revive and no save.

#include <string>

#include "game/play/merge/merge_mode.h"

namespace plumfall {

class UIRankingLevelModeScreen;

class RakingChallengeMode : public MergeMode {
 public:
  // Counts the round as played at once: quitting the game does not give it back.
  void LoadLevel() override;
  // Ends the round, once, and goes on to its end screen.
  void OnLose(const std::string& reason);

  // The index of the round under which the score is stored.
  [[nodiscard]] int turnPlay() const { return turnPlay_; }

 private:
  void OnUpdate() override;
  void CollisionBetweenFruitsCallback(Devoz& sender, Devoz& otherfruit) override;
  void OnMerge(const Merge& merge) override { AddScore(merge.points); }
  [[nodiscard]] Vec2 MergeTarget(Vec2 upper, Vec2 lower) const override { return {lower.x, upper.y}; }
  void OnScoreChanged(int oldScore) override;
  void OnLineCrossed() override { OnLose("ranking_mode_over_line"); }

  void TakeRound();
  void HandleTimeCount();

  Handle<UIRankingLevelModeScreen> ingameScreen_;
  int turnPlay_ = 0;
  // Seconds. A round whose length is 0 or less has no limit.
  float roundSeconds_ = 0;
  float levelTimer_ = 0;
  // The countdown is over.
  bool isStartMode_ = false;
  // The player has pressed since then, which starts the clock.
  bool isStarted_ = false;
};

}  // namespace plumfall
