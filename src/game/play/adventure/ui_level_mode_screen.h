#pragma once
// The screen over an adventure level: its goals, moves, timer and score. Its bars wait out of view until ContinuePlay.

#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/tween/tween.h"
#include "game/data/level_data.h"
#include "game/play/screens/timed_play_screen.h"

namespace plumfall {

class UIRequireDisplay;

class UILevelModeScreen : public TimedPlayScreen {
 public:
  // Without a target the score is not shown.
  void SetUpLevel(const std::vector<MissionRequire>& goals, std::optional<int> scoreTarget);
  void SetActiveTimer(bool status) override;
  void ContinuePlay();
  // The attempt is over: nothing on the screen or the board takes the pointer any more.
  void Freeze() const;

  void UpdateMissionDisplay(const std::vector<MissionRequire>& goals);
  void OnLimitCount() const { ShowMoveLimit(true); }
  void OnInfinityCount() const { ShowMoveLimit(false); }
  void UpdateTimeRemaining(float timeRemaining, float originalTime) const;

  // These two start at a point of the world. The tween ends as the points reach the score.
  Tween FlyPoints(int points, Color color, Vec2 from) const;
  void ShowCoinText(Vec2 from, int coins) const;

  // Points of the canvas, as they are once the bars are in view.
  [[nodiscard]] Vec2 requireHolderPos() const;
  [[nodiscard]] Vec2 GoalPosition(size_t goal) const;
  // A combo's bonus is on its way to the score.
  [[nodiscard]] bool HasBonusInFlight() const;

  Handle<Text> curentLevel;
  Handle<GameObject> requireHolder;
  // Under requireHolder. It shrinks when the goals need more room than there is.
  Handle<GameObject> goalRow;
  Handle<GameObject> infinityCount;
  Handle<GameObject> warningScreen;
  // The parent of tokens and numbers in flight.
  Handle<GameObject> flights;

 private:
  void ShowMoveLimit(bool isLimited) const;

  std::vector<Handle<UIRequireDisplay>> listRequireDisplay_;
};

}  // namespace plumfall
