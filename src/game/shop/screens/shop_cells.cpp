/*
 * Fills pack cells and keeps the remove-ads offer in step with purchases. ShowPackIn is the common
 * way in: it finds the scheduler and hands it to the cell with the pack type and place. Refresh
 * goes through it again on each enabling and purchase notice.
 */
#include "game/shop/screens/shop_cells.h"

#include "core/events/master_observer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/shop/scheduler/abs_iap_manager.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/manager/remove_ads.h"

namespace plumfall {

void PackShop::SetBackground(Sprite sprite) const { imgBackground->sprite = std::move(sprite); }

void PackShop::OnBuySuccess(const PackPurchase& purchase) {
  BasePack::OnBuySuccess(purchase);
  MasterObserver::Notify(notice::kPurchaseSuccessShopPack, {});
}

void ShowPackIn(BasePack& cell, PackType type, const std::string& where) {
  AbsIAPManager* iapManager = AbsIAPManager::Find();
  if (!iapManager) return cell.Hide();
  cell.Show();
  // Comes after Show, since Initialize may hide the cell again and a later Show would undo that.
  cell.Initialize(*iapManager, type, where);
}

void RemoveAdsPack::OnCreate() {
  MasterObserver::GetObservable(notice::kPurchaseSuccess, -1).Subscribe(this, [this](NoticeValue) { Refresh(); });
}

void RemoveAdsPack::Refresh() const {
  if (!(RemoveAds::Mask() & ad_removal::kForGood))
    ShowPackIn(*basePack, packType, LogBuyPack::shop);
  else
    basePack->Hide();
  // An empty holder would leave a gap in the page.
  if (basePack->IsClosed()) Object().SetActive(false);
}

}  // namespace plumfall
