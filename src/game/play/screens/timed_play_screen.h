#pragma once
// A play screen that can show limits and a target: a timer, the moves left and a bar that fills with the score.

#include <optional>

#include "base/color.h"
#include "game/play/screens/play_screen.h"

namespace plumfall {

class Text;

// BuildTimedPlayScreen makes its parts.
class TimedPlayScreen : public PlayScreen {
 public:
  // Without a target the bar is not shown.
  void SetScoreTarget(std::optional<int> scoreTarget);
  [[nodiscard]] std::optional<int> ScoreTarget() const { return scoreTarget_; }
  // Also parks the top bar and the booster bar out of view.
  virtual void SetActiveTimer(bool status);

  void UpdateMoveCount(int moveCount) const;
  // Counts up to the score, and no further than the target. It never counts down.
  void UpdateScoreCount(int score);
  // Flies bought seconds into the timer, and calls back as they arrive.
  void SetBonusTimeText(float amount, Action cb);

  Handle<Text> remainFruitsCount;
  Handle<GameObject> timer;
  Handle<Text> remainTimeCount;
  Handle<Image> timerImg;
  Handle<Text> bonusTimeText;
  Handle<GameObject> scoreCountGroup;
  Handle<Text> scoreCountText;
  Handle<Image> scoreCountImg;

 protected:
  static constexpr float kWarningSeconds = 10;
  static constexpr Color kWarningColor{1, 0, 0, 1};

  // Minutes and seconds, and the share of the time that is left.
  void ShowTime(float timeRemaining, float originalTime) const;

 private:
  void ShowScore(int score);

  std::optional<int> scoreTarget_;
  // The number on the label, and the one that it is counting to.
  int shownScore_ = 0;
  int reachedScore_ = 0;
};

}  // namespace plumfall
