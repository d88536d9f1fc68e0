/*
 * Fills the small offers that a screen keeps, by adding to BasePack::Fill: a booster's picture,
 * gifts split into a large and a small list, or a time bonus. The safety bundle also replaces the
 * purchase step, so that its callback gets the bonus once the gifts are granted, or 0 when the
 * offer is closed.
 */
#include "game/shop/packs/mini_packs.h"

#include "base/format.h"
#include "core/events/observer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_hub.h"
#include "game/data/find_by.h"
#include "game/shop/scheduler/pack_components.h"
#include "game/ui/widgets/golden_text.h"
#include "game/ui/widgets/list_res_ui.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

void PackMiniBoosterOffer::Fill(const std::vector<DataResource>& gifts) {
  BasePack::Fill(gifts);
  if (groupPack.empty()) return;
  const BoosterPicture* own = FindBy(groupPack, &BoosterPicture::packType, type);
  imgBooster->sprite = (own ? *own : groupPack.front()).spBooster;
}

void PackMiniBundle::Fill(const std::vector<DataResource>& gifts) {
  std::vector<DataResource> large;
  std::vector<DataResource> small;
  // Both lists keep the table's order. A kind missing from listResBigGift counts as small.
  for (const DataResource& gift : gifts) {
    (std::ranges::count(listResBigGift, gift.dataTypeResource.type) > 0 ? large : small).push_back(gift);
  }
  listLargeRes->Init(large);
  listSmallRes->Init(small);
}

void PackMiniAddTimeLevel::Fill(const std::vector<DataResource>& gifts) {
  PackMiniBundle::Fill(gifts);
  txtTime1->text = Format("+{}s", ComIAP_AddTimeLevelPack::BonusSecondsLevel);
}

void PackMiniSafetyBundle::Fill(const std::vector<DataResource>& gifts) {
  PackMiniBundle::Fill(gifts);
  // timeBonus has to be set before the pack is filled, as the text is made from it here.
  txtTimeBonus->Initialize(Localised("continue_with_x_seconds", timeBonus));
}

void PackMiniSafetyBundle::OnBuySuccess(const PackPurchase& purchase) {
  // The base version is not called, so a purchase does not close the offer from here.
  GrantPack(*iapManager, purchase, Guarded([this] { TakeAndCall(callback_, timeBonus); }));
  LogEventHub::LogPackage(LogEvent::purchase_action, purchase.sku, where, PriceOf(purchase), purchase.gifts);
  Observer::Notify(notice::kPurchaseSuccess, static_cast<int>(type));
}

void PackMiniSafetyBundle::Hide() {
  TakeAndCall(callback_, 0);
  Deactivate();
}

}  // namespace plumfall
