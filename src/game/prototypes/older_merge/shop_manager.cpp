/*
 * Fills the shop's rows from the item list, then sells gifts against a count of watermelons held
 * in coin. A purchase lowers coin, stores it, refreshes the buttons and only then opens the gift.
 */
#include "game/prototypes/older_merge/shop_manager.h"

#include "base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/prototypes/older_merge/gift_controller.h"
#include "game/prototypes/older_merge/older_prefs.h"
#include "platform/preferences.h"

namespace plumfall::older_merge {

void ShopManager::OnCreate() {
  for (size_t i = 0; i < shopItemSO.size(); ++i) {
    const ShopitemSO& item = shopItemSO[i];
    // Throws if there are fewer panels than items.
    ShopTemplate& row = *shopPanels.at(i);
    row.titleTxt->text = item.title;
    row.descriptionTxt->text = item.description;
    row.price->text = std::to_string(item.price);
    if (item.giftColor) Instantiate(item.giftColor, &row.Object(), "giftColor").SetLocalPosition(kGiftOnRow);
  }
}

void ShopManager::OnStart() {
  giftRecivePanel->SetActive(false);
  Prefs().SetInt(kWatermelonKey, kStartingWatermelons);
  Prefs().Flush();
  // From here on, prices are checked against this copy, not against the preference.
  coin = Prefs().GetInt(kWatermelonKey);
  Refresh();
  for (const Handle<GameObject>& row : shopPanelsGO) row->SetActive(true);
  LogInfo("{}", coin);
}

void ShopManager::PurchaseItem(int row) {
  const size_t index = static_cast<size_t>(row);
  // The cast turns a negative row into a huge index, so the bounds are tested before any list is
  // read.
  if (row < 0 || index >= shopItemSO.size()) return;
  const int cost = shopItemSO[index].price;
  if (coin < cost) return;
  coin -= cost;
  Prefs().SetInt(kWatermelonKey, coin);
  Prefs().Flush();
  Refresh();
  giftRecivePanel->SetActive(true);
  giftController.at(index)->Open();
}

void ShopManager::Refresh() const {
  watermelonCount->text = std::to_string(coin);
  // With 500 watermelons, a price of 500 can still be bought and 501 cannot.
  for (size_t i = 0; i < shopItemSO.size(); ++i) myPurchaseButtons.at(i)->SetInteractable(coin >= shopItemSO[i].price);
}

}  // namespace plumfall::older_merge
