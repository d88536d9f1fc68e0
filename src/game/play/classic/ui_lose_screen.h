#pragma once
// The end of a classic run: the score, and a coin prize that an ad doubles.

#include "game/data/pending_rewards.h"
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

  // The prize waits in the pending store from the moment it is shown, so leaving the application does not lose it.
  PendingRewardId heldPrize_ = PendingRewardId::None;
  bool paid_ = false;
};

}  // namespace plumfall
