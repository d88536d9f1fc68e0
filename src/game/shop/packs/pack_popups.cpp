/*
 * Adapts the base popup to particular packs, mostly by calling the BasePack method first and then
 * changing or adding to its result. Backgrounds, boosters and the weekend list hook into Fill, and
 * the subscription's price into InitGroupPack. The rest concerns when a popup closes: at the
 * weekend's end, after one purchase, or when ads are already removed. These paths may call Hide on
 * a popup that is closed already, which BasePack ignores.
 */
#include "game/shop/packs/pack_popups.h"

#include "core/events/master_observer.h"
#include "core/resources/db_sprite_resource_so.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/find_by.h"
#include "game/data/game_status.h"
#include "game/shop/scheduler/pack_components.h"
#include "game/ui/ui_extention.h"
#include "game/ui/widgets/list_res_ui.h"
#include "kit/language/mutil_language.h"
#include "kit/startup/app_config.h"
#include "kit/store/handle_sub.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {

void PackGeneral::Fill(const std::vector<DataResource>& gifts) {
  BasePack::Fill(gifts);
  const GroupBackgroundPack* own = FindBy(groupBackgroundPacks, &GroupBackgroundPack::type, type);
  const GroupBackgroundPack& sprites = own ? *own : defaultGroupSprite;
  imgBg->sprite = sprites.bg;
  imgListRes->sprite = sprites.listRes;
}

void PackBooster::Fill(const std::vector<DataResource>& gifts) {
  BasePack::Fill(gifts);
  // The booster is the second gift. With fewer than two, its picture and text stay as they were.
  if (gifts.size() < 2) return;
  txtValueBooster->text = gifts[1].description;
  imgBooster->sprite = DB_SpriteResourceSO::Instance()->IconOf(gifts[1]);
}

bool PackWeekend::IsOnOffer() const {
  // The pack's row has no window of its own: the weekend is its window.
  return BasePack::IsOnOffer() && iapManager->GetComponentIAP<ComIAP_PackWeekend>()->IsOnOffer();
}

void PackWeekend::Fill(const std::vector<DataResource>& gifts) {
  // The base shows the first gift in bigRes, if there is one. The small list is then given all the
  // gifts, with the kinds to leave out in ignoreType.
  BasePack::Fill(gifts);
  listSmallRes->ignoreType = listResIgnore;
  listSmallRes->Init(gifts);
  // Writes the time at once instead of leaving the label blank until the next frame.
  OnUpdate();
}

void PackWeekend::OnUpdate() {
  if (!iapManager) return;
  const int64_t start = iapManager->GetComponentIAP<ComIAP_PackWeekend>()->TimeStart();
  UIExtention::CountTimeLeft(*txtTime2, start, ComIAP_PackWeekend::TimeActive,
                             [this] { txtTime2->text = Localised("_finish"); });
}

void PackWeekend::OnBuySuccess(const PackPurchase& purchase) {
  BasePack::OnBuySuccess(purchase);
  // The base closes only at the purchase limit; this closes after any purchase, and does nothing
  // if the base already has.
  Hide();
}

void PackNoAds24h::OnStart() {
  MasterObserver::GetObservable(notice::kPurchaseSuccess, -1).Subscribe(this, [this](NoticeValue) { FollowAds(); });
}

void PackNoAds24h::FollowAds() {
  // A notice can arrive before Initialize or after closing, when there is no manager to ask or
  // nothing left to hide.
  if (!iapManager || IsClosed()) return;
  const bool isWanted = ComIAP_RemoveAds24h::IsActive() && iapManager->IsActive(PackType::RemoveAdsFull);
  // Merely vanishing would hold up the packs that wait behind it.
  if (!isWanted && iapManager->CurrentPopup() == this) return Hide();
  // A popup that is not the scheduler's current one is only switched on or off. It does not count
  // as closed, so a later notice can bring it back.
  Object().SetActive(isWanted);
}

void PackNoAds24h::OnBuySuccess(const PackPurchase& purchase) {
  BasePack::OnBuySuccess(purchase);
  Hide();
}

PackNoAdsFull::PackNoAdsFull() {
  growSeconds = 0.3f;
  growEase = Ease::OutQuad;
}

void PackNoAdsFull::Show() {
  BasePack::Show();
  hasPaused_ = true;
  GameStatus::Pause();
}

void PackNoAdsFull::Hide() {
  // Initialize may close the popup before it was ever shown, and Hide may run twice; the flag lets
  // only a Hide after a Show resume the game. The resume comes first, because the base's Hide can
  // open another popup that pauses for itself.
  if (std::exchange(hasPaused_, false)) GameStatus::Resume();
  BasePack::Hide();
}

void SubPack::Setup() {
  BasePack::Setup();
  btnPolicy->onClick.Connect(this, InappHelper::onclickPolicy);
  btnTermOfUs->onClick.Connect(this, InappHelper::onclickTermsofuse);
  // Both lead to the policy's address; without one they would be links that open nothing.
  legalLinks->SetActive(!AppConfig::urlPolicy().empty());
}

void SubPack::InitGroupPack(const GroupPack& group, const GroupPackData& row) {
  BasePack::InitGroupPack(group, row);
  const InappHelper* store = InappHelper::Instance();
  const PkgObject* entry = store ? store->listCurr.WithId(row.sku) : nullptr;
  // Without a store, or for a product that is not a subscription, the price written by the base
  // stays.
  if (!entry || !entry->IsSubscription()) return;
  // The base has already put the price in the label, so it is read back as the first argument: a
  // price of "5" and a period of 7 go into the text together.
  group.txtPrice->text = HandleSub::IsPaidFor(*entry)
                             ? Localised("subscribed")
                             : Localised("price_per_days", group.txtPrice->text, entry->periodSub);
}

void SubPack::OnBuySuccess(const PackPurchase& purchase) {
  BasePack::OnBuySuccess(purchase);
  // Fills the rows again so that the button can change from the price to the subscribed text. If
  // the pack is no longer on offer, this closes it.
  ReInitialize();
}

}  // namespace plumfall
