// The store and the shop: the test store's listings, and the calls that reach the shop from the layers below it.

#include "app/assembly.h"
#include "desktop/store/store_stand_in.h"
#include "game/backend/log_items.h"
#include "game/data/record_fields.h"
#include "game/flow/game_manager.h"
#include "game/shop/scheduler/show_popup_controller.h"
#include "game/shop/screens/ui_minishop_popup.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

// Finds the first pack row that sells the product, under either its usual or its sale identifier.
// A single gift adds its amount, so a pack named "Gold" with one gift of 500 becomes "Gold x500";
// a row with several gifts shows the name alone.
std::string TitleOf(const PkgObject& product) {
  for (const DB_PackConfig& pack : PackagedTable<DB_PackConfigSO>(DB_PackConfigSO::kPath).data) {
    for (const GroupPackData& row : pack.groupData) {
      if (row.sku != product.id && row.saleSku != product.id) continue;
      const std::string name = PackText(pack.name);
      return row.gifts.size() == 1 ? Format("{} x{}", name, GroupThousands(row.gifts.front().amount)) : name;
    }
  }
  // A product that is in no pack goes by its identifier.
  return product.id;
}

StoreListing ListingOf(const std::string& productId) {
  // The InappHelper must exist by the time a listing is asked for, as it is used here without a
  // check.
  const PkgObject* product = InappHelper::Instance()->listCurr.WithSku(productId);
  // An unknown product still gets a listing, with its identifier as the title and an empty price.
  if (!product) return {productId, "", 0};
  return {TitleOf(*product), product->cataloguePrice, product->periodSub};
}

}  // namespace

void InstallTestStore() {
  // The store is given functions and not finished listings, so the catalogue need not be loaded at
  // this point.
  PurchaseService::Install(
      std::make_unique<StoreStandIn>(ListingOf, [](std::string_view key) { return Localised(key); }));
}

// The currency is looked up at each request, and is an empty text while there is no InappHelper.
void WireShop() {
  *StoreCurrency::source = [] { return InappHelper::Instance() ? InappHelper::Instance()->CurrencyCode : ""; };
  GameManager::hooks->queueNewDayPopups.Connect(nullptr, ShowPopupController::OnNewDay);
  GameManager::hooks->queueOpenGamePopups.Connect(nullptr, ShowPopupController::OnOpenGame);
  UIManager::hooks->openMiniShop.Connect(
      nullptr, [](ShopGoods goods, const Action& onClose) { ShowPopup<UIMinishopPopup>(onClose)->Setup(goods); });
}

}  // namespace plumfall
