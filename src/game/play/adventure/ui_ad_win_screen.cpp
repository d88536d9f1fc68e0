/*
 * Pays out the coins and hammers of a won level. WinLevel raises the level and holds both rewards
 * as pending, and SetupReward then credits the hammers and starts the show. The coins wait for a
 * button: NextLevel pays them once, DoubleCoin pays twice the sum after an ad. The claim goes from
 * open to paid, by way of watching in the second case, and both handlers check it, so one win is
 * not paid twice.
 */
#include "game/play/adventure/ui_ad_win_screen.h"

#include <utility>

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/building_tables.h"
#include "game/data/data_manager.h"
#include "game/data/game_status.h"
#include "game/data/pending_rewards.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/effects/item_fly_ui.h"

namespace plumfall {
namespace {

constexpr int kFirstDoubledLevel = 4;
constexpr float kCountSeconds = 1;
constexpr float kNextButtonDelay = 2;
// When the wallet's hammer counter begins to count: the hammers fly to it once both rewards have counted.
constexpr float kHammerDisplayDelay = 2.5f;
constexpr float kCoinDisplayDelay = 0.5f;
constexpr int kFlyingHammers = 3;
constexpr int kFlyingCoins = 5;

DataResource Gold(int amount) { return {{RES_type::GOLD, 0}, amount}; }

}  // namespace

UIADWinScreen::Reward UIADWinScreen::WinLevel(int coinReward) {
  const int hammers = DataManager::Require().BuildingQuestContainer().hammerRewardPerLevel;
  DataManager::IncreaseLevel();
  // Two grants, as the screen pays the hammers as it opens and the coins on a button.
  return {.coins = coinReward,
          .hammers = hammers,
          .heldCoins = PendingRewards::Hold({Gold(coinReward)}, "win"),
          .heldHammers = PendingRewards::Hold({{DataManager::typeBuildingHammer, hammers}}, "win")};
}

void UIADWinScreen::Initialize(UIManager& manager) {
  EndScreen::Initialize(manager);
  nextButton->onClick.Connect(this, &UIADWinScreen::NextLevel);
  x2CoinButton->onClick.Connect(this, &UIADWinScreen::DoubleCoin);
}

void UIADWinScreen::Active() {
  EndScreen::Active();
  claim_ = Claim::Open;
  buttonHolder->SetActive(true);
  x2CoinButton->Object().SetActive(DataManager::Level() >= kFirstDoubledLevel);
  PopIn(nextButton->Object(), kNextButtonDelay, kFadeSeconds, Ease::OutQuart);
  PlayJingle("WinSound");
  ShowBanners("win_adventure");
}

void UIADWinScreen::SetupReward(const Reward& reward) {
  reward_ = reward;
  addCoinAmountText->text = hammerAmountText->text = bonusCoinText->text = "0";
  FadeIn([this] { Action(); });
  // The held id is swapped for None as it is used, so the same hammers cannot be credited again
  // from this reward. The delay is for the wallet's display.
  PendingRewards::Credit(std::exchange(reward_.heldHammers, PendingRewardId::None), kHammerDisplayDelay);
  LogEventManager::LogClaim({{DataManager::typeBuildingHammer, reward_.hammers}, Gold(reward_.coins)}, "win_level");
}

// Both rewards count at once; the hammers then fly to their counter.
void UIADWinScreen::Action() {
  addCoinAmountText->text = std::to_string(reward_.coins);
  // The tween runs over the plain reward and the label doubles each step, so a reward of 50 ends
  // as 100 on the button.
  TweenCount(this, 0, reward_.coins, kCountSeconds,
             [this](int coins) { bonusCoinText->text = std::to_string(2 * coins); });
  TweenCount(this, 0, reward_.hammers, kCountSeconds, [this](int hammers) {
    hammerAmountText->text = Format("+{}", hammers);
  }).OnComplete(this, [this] { hammerFlyFX->Animate(*hammerTargetPos, kFlyingHammers); });
}

void UIADWinScreen::NextLevel() {
  if (claim_ != Claim::Open) return;
  Pay(reward_.coins, "win");
  // The wait gives the coins time to fly. It runs on unscaled time, so slowed or stopped game time
  // does not hold it up.
  DelayedCall(this, kLeaveSeconds, TimeMode::Unscaled,
              [] { AdsHelperWrapper::ShowFull("win_game", BackToMenu, GameStatus::CurrentLevel()); });
}

void UIADWinScreen::DoubleCoin() {
  if (claim_ != Claim::Open) return;
  // Set before the ad is asked for, so a second press, or a press on the other button, does
  // nothing in the meantime.
  claim_ = Claim::WatchingAd;
  const int answer = AdsHelperWrapper::ShowGift("Buy more", Guarded([this](AD_State state) {
                                                  if (claim_ == Claim::Paid) return;
                                                  if (state == AD_State::AD_REWARD_OK) PayDouble();
                                                  // A failed ad opens the claim again, which leaves
                                                  // the plain reward within reach.
                                                  if (state == AD_State::AD_REWARD_FAIL) claim_ = Claim::Open;
                                                }));
  // A negative answer also opens the claim again, unless the callback has already paid during the
  // call.
  if (answer < 0 && claim_ != Claim::Paid) claim_ = Claim::Open;
}

void UIADWinScreen::PayDouble() {
  // The coins that fly are the doubled ones, so the count says so.
  addCoinAmountText->text = std::to_string(2 * reward_.coins);
  Pay(2 * reward_.coins, "bonus");
  LogEventManager::LogAdsReward({Gold(2 * reward_.coins)}, "win_level", "claim_x2_gold");
  DelayedCall(this, kLeaveSeconds, TimeMode::Unscaled, BackToMenu);
}

void UIADWinScreen::Pay(int coins, std::string_view location) {
  // Marked as paid before anything is credited, so a repeated press or a late ad callback finds
  // the claim closed.
  claim_ = Claim::Paid;
  buttonHolder->SetActive(false);
  const bool isHeld = reward_.heldCoins != PendingRewardId::None;
  PendingRewards::Credit(std::exchange(reward_.heldCoins, PendingRewardId::None), kCoinDisplayDelay);
  // The held grant covers the plain reward, and the rest is added here. For a reward of 50 the
  // doubled claim adds another 50 and the plain one nothing. Without a held grant the whole sum is
  // added.
  if (const int rest = isHeld ? coins - reward_.coins : coins; rest > 0)
    DataManager::AddCoin(rest, location, kCoinDisplayDelay);
  // The number of flying coins is fixed and does not depend on the sum paid.
  coinFlyFX->Animate(*coinTargetPos, kFlyingCoins);
}

}  // namespace plumfall
