#pragma once
// The popups that sell a booster and that present a new one.

#include "game/data/game_types.h"
#include "game/ui/popups/ticket_or_ad_offer.h"

namespace plumfall {

class Image;
class UIBoosterButton;

// A booster's picture, name and description.
struct BoosterCard {
  void Show(EBoosterType type) const;

  Handle<Image> iconImg;
  Handle<Text> nameText;
  Handle<Text> descText;
};

// One booster for a ticket or an ad. It starts as soon as it is bought.
class UIBuyMoreBooster : public TicketOrAdOffer {
 public:
  UIBuyMoreBooster();
  void Setup(EBoosterType boosterType, UIBoosterButton& button);
  void Close() override;

  BoosterCard card;

 private:
  void Report(Choice choice) override;
  [[nodiscard]] std::vector<DataResource> AdGoods() const override;

  EBoosterType boosterType_ = EBoosterType::BOMB;
  Handle<UIBoosterButton> boosterButton_;
};

// Gives one of a booster that has just been unlocked.
class UIUnlockBooster : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Setup(EBoosterType boosterType);
  void OnClickClaimButton();

  Handle<Button> claim;
  // Swells once.
  Handle<GameObject> uiUnlock;
  BoosterCard card;

 private:
  EBoosterType boosterType_ = EBoosterType::BOMB;
};

}  // namespace plumfall
