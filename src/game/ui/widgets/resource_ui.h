#pragma once
// The bar of the player's gold, tickets, hammers and hearts, with its shortcuts to the shops.

#include <vector>

#include "engine/scene/component.h"
#include "game/ui/ui_hooks.h"

namespace plumfall {

class Button;
class Text;

// It follows the wallet while it is enabled. Any of its parts may be absent.
class ResourceUI : public Component {
 public:
  // Shows the stored amounts at once.
  void SetUp();
  void GoldClicked() { OpenShop(ShopGoods::Gold); }
  void TicketClick() { OpenShop(ShopGoods::Tickets); }
  void HeartClick();

  Handle<Text> goldText;
  Handle<Text> ticketText;
  Handle<Text> hammerText;
  Handle<Text> heartCDTexts;
  Handle<Text> heartCountText;
  Handle<Button> goldButton;
  Handle<Button> ticketButton;
  // Appears when the last heart goes.
  Handle<Button> heartButton;
  // Targets for flying rewards.
  Handle<GameObject> goldIcon;
  Handle<GameObject> ticketIcon;
  Handle<GameObject> hammerIcon;
  // The shortcuts lead to the menu's shop tab rather than to the mini shop.
  bool isOnMain = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Follow(Signal<int, int, float>& change, Handle<Text> text);
  void OpenShop(ShopGoods goods) const;
};

}  // namespace plumfall
