#pragma once
// The older scene's shop: rows of gifts bought with watermelons. A purchase opens its row's gift at once.

#include <string>
#include <vector>

#include "engine/scene/templates.h"

namespace plumfall {

class Button;
class Text;

namespace older_merge {

class GiftController;

struct ShopitemSO {
  std::string title;
  std::string description;
  // In watermelons.
  int price = 0;
  // Shown on the row.
  Template giftColor;
};

// The texts of one row.
class ShopTemplate final : public Component {
 public:
  Handle<Text> titleTxt;
  Handle<Text> descriptionTxt;
  Handle<Text> price;
};

// Element i of each list belongs to row i; there are as many rows as items.
class ShopManager final : public Component {
 public:
  // The shop opens with this many watermelons, whatever was grown before.
  static constexpr int kStartingWatermelons = 500;
  // Where a row shows its gift.
  static constexpr Vec2 kGiftOnRow{0, 100};

  // Does nothing while the row's price is more than the watermelons.
  void PurchaseItem(int row);

  Handle<Text> watermelonCount;
  int coin = 0;
  std::vector<ShopitemSO> shopItemSO;
  std::vector<Handle<ShopTemplate>> shopPanels;
  std::vector<Handle<GameObject>> shopPanelsGO;
  std::vector<Handle<Button>> myPurchaseButtons;
  std::vector<Handle<GiftController>> giftController;
  Handle<GameObject> giftRecivePanel;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Refresh() const;
};

}  // namespace older_merge
}  // namespace plumfall
