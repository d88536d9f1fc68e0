#pragma once
// The end of a classic run: the score, and a coin prize that an ad doubles.

#include "game/play/screens/end_screen.h"

namespace plumfall {

class Button;
class Figure;
class ItemFlyUI;
class Text;

class UILoseScreen : public EndScreen {
 public:
  // A stored counter that the game itself leaves alone.
  [[nodiscard]] static int reviveCount();
  static void SetReviveCount(int count);

  void Initialize(UIManager& manager) override;
  void Active() override;
  // A score above `highScore`, the best from before the run, is celebrated.
  void SetUp(int score, int highScore);
  void HomeButton();
  void Reward();

  Handle<Button> homeBtn;
  Handle<Button> rewardBtn;
  Handle<Text> scoreText;
  // Has the clips "Win" and "Lose".
  Handle<Figure> skeletonGraphic;
  Handle<GameObject> highScoreTitle;
  Handle<GameObject> ScoreTitle;
  Handle<Text> rewardText;
  Handle<Text> bonusRewardText;
  Handle<GameObject> targetRectCoin;
  Handle<ItemFlyUI> coinFX;
  int prize = 150;

 private:
  void Pay(int coins);

  bool paid_ = false;
};

}  // namespace plumfall
