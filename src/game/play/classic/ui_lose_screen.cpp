/*
 * Ends a classic run: SetUp reserves the coin prize and presents the score, and either button
 * leads to Pay, which settles the prize and schedules the return to the menu. heldPrize_ tells
 * whether the prize is reserved, and paid_ lets a single payment through, whichever button comes
 * first.
 */
#include "game/play/classic/ui_lose_screen.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/data/preference.h"
#include "game/play/merge/ad_break.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/effects/item_fly_ui.h"

namespace plumfall {
namespace {

constexpr char kPlacement[] = "lose_classic";
constexpr int kAdMultiplier = 2;
constexpr int kFlyingCoins = 5;
constexpr float kCounterDelaySeconds = 0.5f;
constexpr Preference<int> kReviveCount{"revive_count"};

}  // namespace

int UILoseScreen::reviveCount() { return kReviveCount.Get(); }

void UILoseScreen::SetReviveCount(int count) { kReviveCount.Set(count); }

void UILoseScreen::Initialize(UIManager& manager) {
  EndScreen::Initialize(manager);
  homeBtn->onClick.Connect(this, &UILoseScreen::HomeButton);
  rewardBtn->onClick.Connect(this, &UILoseScreen::Reward);
}

void UILoseScreen::Active() {
  EndScreen::Active();
  PlayJingle("level_lose");
  ShowBanners(kPlacement);
}

void UILoseScreen::SetUp(int score, int highScore) {
  // A second SetUp keeps the existing hold instead of reserving the prize twice.
  if (heldPrize_ == PendingRewardId::None)
    heldPrize_ = PendingRewards::Hold({{DataTypeResource(RES_type::GOLD), prize}}, {});
  FadeIn();
  // Compared with the best from before the run, because the stored one may already include this
  // score. With 500 before, 620 now and 620 stored, it is still a record, and the next line has
  // nothing to write.
  const bool isRecord = score > highScore;
  if (score > DataManager::HighScoreClassicMode()) DataManager::SetHighScoreClassicMode(score);
  skeletonGraphic->Play(isRecord ? "Win" : "Lose", Repeat::Loop);
  highScoreTitle->SetActive(isRecord);
  ScoreTitle->SetActive(!isRecord);
  if (isRecord) PlayBurst(Object(), skeletonGraphic->Object().Position(), particles::Confetti());

  TweenCount(this, 0, score, 1, [this](int value) { scoreText->text = GroupThousands(value); });
  PopIn(homeBtn->Object(), 2, 0.3f);
  rewardText->text = Format("{}", prize);
  // With a prize of 150 the label counts up to 300.
  TweenCount(this, 0, prize, 2, [this](int value) {
    bonusRewardText->text = Format("{}", kAdMultiplier * value);
  }).SetDelay(0.5f);
}

void UILoseScreen::HomeButton() {
  // Paid before the ad is requested, so the plain prize does not depend on how the ad ends.
  Pay(prize);
  AdsHelperWrapper::ShowFull(kPlacement, {}, AdBreak::kEndlessLevel);
}

void UILoseScreen::Reward() {
  AdsHelperWrapper::ShowGift(kPlacement, Guarded([this](AD_State state) {
                               // Another result pays nothing and leaves paid_ unset, so the home
                               // button can still pay the plain prize.
                               if (state == AD_State::AD_REWARD_OK) Pay(kAdMultiplier * prize);
                             }));
}

void UILoseScreen::Pay(int coins) {
  if (std::exchange(paid_, true)) return;
  const bool isHeld = heldPrize_ != PendingRewardId::None;
  PendingRewards::Credit(std::exchange(heldPrize_, PendingRewardId::None), kCounterDelaySeconds);
  // The hold covers one prize. For 300 coins with 150 held, 150 are added here; for 150 the rest
  // is 0 and nothing is added. Without a hold the whole sum is added here.
  if (const int rest = isHeld ? coins - prize : coins; rest > 0) DataManager::AddCoin(rest, {}, kCounterDelaySeconds);
  coinFX->Animate(*targetRectCoin, kFlyingCoins);
  homeBtn->Object().SetActive(false);
  rewardBtn->Object().SetActive(false);
  DelayedCall(this, kLeaveSeconds, TimeMode::Unscaled, BackToMenu);
}

}  // namespace plumfall
