/*
 * Sells single hearts for coins or a rewarded ad, and keeps the display in step with the wallet.
 * The purchases leave the redrawing to OnUpdate, which sees that the wallet's count differs from
 * shownHearts_ and refreshes the hearts, the title and the buttons. A purchase that fills the
 * hearts also closes the popup.
 */
#include "game/ui/popups/ui_buy_more_heart.h"

#include "core/audio/audio_manager.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/heart_manager.h"
#include "game/flow/game_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/ui_extention.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr char kPlace[] = "buy_heart";
constexpr float kNewHeartSeconds = 0.4f;

std::vector<DataResource> Lines(RES_type type, int amount) { return {DataResource(DataTypeResource(type), amount)}; }

}  // namespace

std::string HeartCountdownText() {
  const HeartManager* manager = HeartManager::Instance();
  // Without a HeartManager there is no countdown to read, so the text is the one for full hearts.
  return manager && !Wallet::HeartsAreFull() ? manager->GetTimeRemaningText() : Localised("hearts_full");
}

void UIBuyMoreHeart::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  // Written here alone, so price must have its final value before this runs.
  priceTexts->text = GroupThousands(price);
  buyHeart1->onClick.Connect(this, &UIBuyMoreHeart::OnBuyHeart1);
  buyHeart5->onClick.Connect(this, &UIBuyMoreHeart::OnBuyHeart5);
  close->onClick.Connect(this, &UIBuyMoreHeart::Hide);
}

void UIBuyMoreHeart::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  // Matching the wallet first keeps the hearts already owned from being celebrated as new when the
  // popup opens.
  shownHearts_ = Wallet::Heart();
  ShowHeartsAndOffers();
  OnUpdate();
}

void UIBuyMoreHeart::Hide() {
  ShrinkThen([this] {
    PopupUI::Hide();
    if (nativeAdObj) nativeAdObj->SetActive(true);
  });
}

// Hearts also come back by themselves, and coins from the mini shop above.
void UIBuyMoreHeart::OnUpdate() {
  heartCDTexts->text = HeartCountdownText();
  ShowAffordable(*priceTexts, Wallet::Coin() >= price);
  if (shownHearts_ != Wallet::Heart()) ShowHeartsAndOffers();
}

void UIBuyMoreHeart::ShowHeartsAndOffers() {
  const int owned = Wallet::Heart();
  int index = 0;
  for (const Handle<Image>& heart : hearts) {
    heart->sprite = statusSprs[index < owned ? 0 : 1];
    // Hearts gained since the last drawing get the sound, the burst and the growth: going from 2
    // to 4 animates indices 2 and 3, and a loss animates none.
    if (index >= shownHearts_ && index < owned) {
      PlaySound("StarCompleted");
      PlayBurst(Object(), heart->Object().Position(), particles::Sparkles());
      TweenScale(heart->Object(), 1, kNewHeartSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled();
    }
    ++index;
  }
  // Updated after the loop, which still needs the old count to tell new hearts from old ones.
  shownHearts_ = owned;
  title->text = Localised(owned == 0 ? "out_of_heart" : "buy_more_heart");
  // Full hearts leave nothing to sell, also when the refill fills them while the shop is open.
  for (const Handle<Button>& buy : {buyHeart1, buyHeart5}) buy->Object().SetActive(!Wallet::HeartsAreFull());
}

void UIBuyMoreHeart::OnBuyHeart5() {
  if (Wallet::Coin() < price) return OpenMiniShop(ShopGoods::Gold);
  // A result of 0 ends the purchase before any coins are taken or logged.
  if (Wallet::IncreaseHeart(1) == 0) return;
  Wallet::AddCoin(-price, kPlace);
  LogEventManager::LogBuy(Lines(RES_type::GOLD, price), kPlace, LogContext::Adventure());
  LogEventManager::LogClaim(Lines(RES_type::HEART, 1), kPlace, LogContext::Adventure());
  if (Wallet::HeartsAreFull()) Hide();
}

void UIBuyMoreHeart::OnBuyHeart1() {
  if (Wallet::HeartsAreFull()) return;
  // The heart is earned even if the popup has gone by then, unless the refill has filled the hearts during the ad.
  AdsHelperWrapper::ShowGift("Buy more", [popup = Handle(this)](AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    if (!Wallet::HeartsAreFull()) {
      LogEventManager::LogAdsReward(Lines(RES_type::HEART, 1), "shop", kPlace);
      Wallet::IncreaseHeart(1);
    }
    if (popup && Wallet::HeartsAreFull()) popup->Hide();
  });
}

void PlayAdventureOrOfferHearts() {
  if (Wallet::Heart() < 1) {
    ShowPopup<UIBuyMoreHeart>();
    return;
  }
  GameManager::Require().PlayAdventureMode();
}

}  // namespace plumfall
