#pragma once
// The heart shop: one heart for coins or for a rewarded ad.

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Image;
class Text;

// The time to the next heart, or "Full" in the player's language.
[[nodiscard]] std::string HeartCountdownText();

class UIBuyMoreHeart : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  void Hide() override;

  // For coins.
  void OnBuyHeart5();
  // For an ad.
  void OnBuyHeart1();

  Handle<Button> buyHeart5;
  Handle<Button> buyHeart1;
  Handle<Button> close;
  Handle<Text> heartCDTexts;
  Handle<Text> priceTexts;
  Handle<Text> title;
  std::vector<Handle<Image>> hearts;
  // Full, empty.
  std::array<Sprite, 2> statusSprs;
  // The popup's in-game native ad. May be absent.
  Handle<GameObject> nativeAdObj;
  // Coins for one heart.
  int price = 300;

 private:
  void OnUpdate() override;
  // The hearts owned, the title that says whether any are left, and the buy buttons while there is room for one.
  void ShowHeartsAndOffers();

  int shownHearts_ = 0;
};

// Starts the player's adventure level or, without a heart to play with, opens the heart shop.
void PlayAdventureOrOfferHearts();

}  // namespace plumfall
