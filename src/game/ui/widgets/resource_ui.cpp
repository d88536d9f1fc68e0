/*
 * Keeps the player's balances on display. While enabled it listens to the wallet's signals and
 * counts each text up or down to its new amount; on being enabled it reads the amounts directly.
 * Its buttons lead to the shop or to the popup for more hearts.
 */
#include "game/ui/widgets/resource_ui.h"

#include "base/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/heart_manager.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kCountSeconds = 1;

void ShowAmount(const Handle<Text>& text, int amount) {
  if (text) text->text = GroupThousands(amount);
}

}  // namespace

void ResourceUI::OnCreate() {
  if (goldButton) goldButton->onClick.Connect(this, &ResourceUI::GoldClicked);
  if (ticketButton) ticketButton->onClick.Connect(this, &ResourceUI::TicketClick);
  if (heartButton) heartButton->onClick.Connect(this, &ResourceUI::HeartClick);
}

void ResourceUI::OnEnable() {
  Follow(*Wallet::OnAddCoin, goldText);
  Follow(*Wallet::OnAddTicket, ticketText);
  Follow(*Wallet::OnAddHammer, hammerText);
  Follow(*Wallet::OnAddHeart, heartCountText);
  if (heartButton) {
    heartButton->Object().SetActive(false);
    Wallet::OnAddHeart->Connect(this, [this](int, int hearts, float) {
      if (hearts == 0) heartButton->Object().SetActive(true);
    });
  }
  // Changes made while this was disabled were not heard, so the texts are read afresh.
  SetUp();
}

void ResourceUI::OnDisable() {
  // Matches the connections made in OnEnable; left in place, they would double at the next
  // enabling.
  for (auto* change : {&Wallet::OnAddCoin, &Wallet::OnAddTicket, &Wallet::OnAddHammer, &Wallet::OnAddHeart}) {
    (*change)->Disconnect(this);
  }
  // Completing the counts leaves each text on its final amount instead of somewhere on the way.
  KillTweens(this, KillMode::Complete);
}

// A bar without this text gets no connection.
void ResourceUI::Follow(Signal<int, int, float>& change, Handle<Text> text) {
  if (!text) return;
  change.Connect(this, [this, text](int current, int newValue, float delay) {
    // An earlier count that is still waiting would end last, on an amount that is out of date.
    KillTweens(text);
    // A change from 100 to 150 with a delay of 0.5 s starts counting at 0.5 s and reaches 150 at
    // 1.5 s, fast at first and slower towards the end.
    TweenCount(text.Get(), current, newValue, kCountSeconds, [text](int amount) { ShowAmount(text, amount); })
        .SetDelay(delay)
        .SetEase(Ease::OutQuart)
        .SetId(this);
  });
}

void ResourceUI::SetUp() {
  ShowAmount(goldText, Wallet::Coin());
  ShowAmount(ticketText, Wallet::Ticket());
  ShowAmount(hammerText, Wallet::BuildingHammer());
  ShowAmount(heartCountText, Wallet::Heart());
  // Writes the countdown now, so that the first frame does not show an old one.
  OnUpdate();
}

void ResourceUI::OnUpdate() {
  if (heartCDTexts) heartCDTexts->text = HeartCountdownText();
}

void ResourceUI::OpenShop(ShopGoods goods) const {
  // On the main screen the shop is a tab to switch to; elsewhere the small shop opens.
  if (isOnMain) return UIManager::hooks->openShopTab.Emit(goods);
  OpenMiniShop(goods);
}

void ResourceUI::HeartClick() { ShowPopup<UIBuyMoreHeart>(); }

}  // namespace plumfall
