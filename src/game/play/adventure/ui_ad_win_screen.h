#pragma once
// The end of a won level, merge or card sort: pays its hammers at once, and its coins by a button. The coins are held
// from the start, so a game closed here gets them at its next start.

#include "game/data/pending_rewards.h"
#include "game/play/screens/end_screen.h"

namespace plumfall {

class Button;
class ItemFlyUI;
class Text;

class UIADWinScreen : public EndScreen {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override;
  // Call it right after showing the screen, once the player's level has been raised.
  void SetupReward(int coinReward, int hammerReward);

  void NextLevel();
  // Twice the coins for a rewarded ad. Without the reward, both buttons work again.
  void DoubleCoin();

  Handle<Button> nextButton;
  Handle<Button> x2CoinButton;
  Handle<GameObject> buttonHolder;
  Handle<Text> addCoinAmountText;
  Handle<Text> hammerAmountText;
  Handle<Text> bonusCoinText;
  Handle<ItemFlyUI> coinFlyFX;
  Handle<ItemFlyUI> hammerFlyFX;
  Handle<GameObject> coinTargetPos;
  Handle<GameObject> hammerTargetPos;

 private:
  enum class Claim { Open, WatchingAd, Paid };

  void Action();
  void Pay(int coins, std::string_view location);
  void PayDouble();

  int coinReward_ = 0;
  int hammerReward_ = 0;
  Claim claim_ = Claim::Open;
  PendingRewardId heldCoins_ = PendingRewardId::None;
};

}  // namespace plumfall
