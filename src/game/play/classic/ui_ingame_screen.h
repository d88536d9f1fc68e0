#pragma once
// The classic mode's screen: the score, the best score and the hammers that large fruits earn.

#include "engine/tween/tween.h"
#include "game/play/screens/play_screen.h"

namespace plumfall {

class Text;

class UIIngameScreen : public PlayScreen {
 public:
  void Initialize(UIManager& manager) override;

  // Counts up and flashes the gain. Equal values only write the number.
  void SetScore(int currentScore, int nextScore);
  // The stored best, or the run's score once it is higher: the mode stores it with the board.
  void UpdateHighScore(int score = 0);
  // Shows hammers that the player already owns flying from that point of the world to the counter.
  void FlyHammer(int amount, Vec2 position);

  Handle<Text> scoreText;
  Handle<Text> scoreNextText;
  Handle<Text> highScoreGame;
  Handle<Text> hammerCount;
  Handle<GameObject> hammerTranform;
  Template hammerTemplate;

 private:
  void ShowHammerUI(Action onComplete);
  void HideHammerUI();
  void UpdateHammerText(int newValue);
  void ThrowHammer(Vec2 from, float delay, int countOnArrival);

  Vec2 hammerTranformPos_;
  Tween scoreTween_;
  Tween scaleTween_;
  Tween hideTween_;
};

}  // namespace plumfall
