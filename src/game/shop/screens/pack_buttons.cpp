#include "game/shop/screens/pack_buttons.h"

#include "core/events/master_observer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shop/packs/base_pack.h"
#include "game/shop/scheduler/pack_components.h"
#include "game/ui/ui_extention.h"
#include "kit/ads/manager/remove_ads.h"

namespace plumfall {
namespace {

// By then the buttons in a holder have started, and made up their minds.
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void UIButtonPackInMain::OnStart() {
  iapManager = AbsIAPManager::Find();
  if (!iapManager) return Object().SetActive(false);
  button->onClick.Connect(this, [this] { iapManager->ShowPopupPromo(packType, where, false); });
  FollowNotice(notice::kPurchaseSuccess);
  // Hidden, it runs no frames to see its pack's window begin again.
  FollowNotice(notice::kActivePack);
}

void UIButtonPackInMain::FollowNotice(std::string_view name) {
  if (iapManager) MasterObserver::GetObservable(name, -1).Subscribe(this, [this](NoticeValue) { setStatus(); });
}

void UIButtonPackInMain::setStatus() { Object().SetActive(iapManager->IsActive(packType)); }

BtnRemoveAdsFull::BtnRemoveAdsFull() {
  packType = PackType::RemoveAdsFull;
  where = LogBuyPack::gameplay;
}

void BtnRemoveAdsFull::OnStart() {
  UIButtonPackInMain::OnStart();
  // Hidden, it runs no frames to see an ad-free day run out.
  if (iapManager) RemoveAds::OnMaskChanged->Connect(this, [this] { setStatus(); });
}

void BtnRemoveAdsFull::setStatus() {
  Object().SetActive(!ComIAP_RemoveAds24h::IsRemoveAdsFull() && iapManager->IsActive(packType));
}

void PackBtn::setStatus() {
  UIButtonPackInMain::setStatus();
  data_ = iapManager->GetPromoData(packType);
  if (!data_) return;
  if (txtTitle) txtTitle->text = PackText(data_->name());
  txtTime->Object().SetActive(data_->timeActive() > 0);
  ShowPackCountdown(*txtTime, *iapManager, *data_);
}

void PackBtn::OnFixedUpdate() {
  if (!data_) return;
  ShowPackCountdown(*txtTime, *iapManager, *data_);
  // As the pack's popup does.
  if (!iapManager->IsActive(*data_)) Object().SetActive(false);
}

void BtnWeekendPack::OnStart() {
  UIButtonPackInMain::OnStart();
  FollowNotice(notice::kActivePackWeekend);
}

void BtnWeekendPack::setStatus() { Object().SetActive(iapManager->GetComponentIAP<ComIAP_PackWeekend>()->IsOnOffer()); }

void BtnWeekendPack::OnUpdate() {
  if (!iapManager) return;
  const auto& weekend = *iapManager->GetComponentIAP<ComIAP_PackWeekend>();
  UIExtention::CountTime(*textTime, weekend.TimeStart(), ComIAP_PackWeekend::TimeActive);
  // As the weekend's popup does.
  if (!weekend.IsOnOffer()) Object().SetActive(false);
}

void GroupPackage::OnEnable() {
  // Its buttons hear of a purchase after it does.
  MasterObserver::GetObservable(notice::kPurchaseSuccess, -1).Subscribe(this, [this](NoticeValue) {
    CallAfter(0, TimeMode::Scaled, [this] { setStatusAds(); });
  });
}

void GroupPackage::OnStart() {
  CallAfter(kSettleSeconds, TimeMode::Scaled, [this] { setStatusAds(); });
}

void GroupPackage::OnDisable() { MasterObserver::GetObservable(notice::kPurchaseSuccess, -1).Unsubscribe(this); }

void GroupPackage::setStatusAds() const {
  Object().SetActive(std::ranges::any_of(Object().Children(), &GameObject::ActiveSelf));
}

}  // namespace plumfall
