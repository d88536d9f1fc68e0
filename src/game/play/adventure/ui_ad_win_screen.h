#pragma once
// The end of a won level, merge or card sort: pays its hammers at once, and its coins by a button. Both are held from
// the frame in which the level rises, so a game closed at any moment after the win gets them at its next start.

#include "game/data/pending_rewards.h"
#include "game/play/screens/end_screen.h"

namespace plumfall {

class Button;
class ItemFlyUI;
class Text;

class UIADWinScreen : public EndScreen {
 public:
  // What a won level gives, held as pending until the screen pays it out.
  struct Reward {
    int coins = 0;
    int hammers = 0;
    PendingRewardId heldCoins = PendingRewardId::None;
    PendingRewardId heldHammers = PendingRewardId::None;
  };

  // Raises the adventure level and holds the level's coins and the chapter's hammers per level, in one frame, so that
  // the level is never won without its reward.
  [[nodiscard]] static Reward WinLevel(int coinReward);

  void Initialize(UIManager& manager) override;
  void Active() override;
  // Call it right after showing the screen, with what WinLevel held.
  void SetupReward(const Reward& reward);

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

  Reward reward_;
  Claim claim_ = Claim::Open;
};

}  // namespace plumfall
