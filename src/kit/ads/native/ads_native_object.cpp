/*
 * Copies a real ad or a promotion into whichever labels and images the layout has, then activates
 * the view. The last ad and the last promotion are both kept, and the tap handlers read them at
 * the moment of the tap. Filling does not choose the tap area: the slot calls switchAdType for
 * that, and the layers call setEnableClick.
 */
#include "kit/ads/native/ads_native_object.h"

#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/startup/sdk_manager.h"
#include "platform/native_ad_service.h"

namespace plumfall {
namespace {

constexpr double kMostStars = 5;

void Fill(Handle<Text> label, const std::string& text) {
  // An empty text does overwrite the label, so no line of the previous ad stays behind.
  if (label) label->text = text;
}

// A missing picture leaves the old one.
void Fill(Handle<Image> image, const Sprite& picture) {
  if (image && picture) image->sprite = picture;
}

}  // namespace

void AdsNativeObject::OnCreate() {
  if (btntGame) btntGame->onClick.Connect(this, &AdsNativeObject::onclickGamePromo);
  if (!boxCollider) return;
  // Connected once for the life of the view; it reads shownAd_ at each tap, so later ads need no
  // new connection.
  boxCollider->onClick.Connect(this, [this] {
    if (shownAd_) shownAd_->Click();
  });
}

void AdsNativeObject::pushNative2View(const std::string& /*placement*/, std::shared_ptr<NativeAd> ad, AdCallBack cb) {
  // On this path shownAd_ keeps the earlier ad; only the view is hidden.
  if (!ad || Object().IsBeingDestroyed()) {
    Object().SetActive(false);
    return Report(cb, AD_State::AD_LOAD_FAIL);
  }
  shownAd_ = std::move(ad);
  // The reference points into the ad, which shownAd_ keeps alive while the fields are filled.
  const NativeAdContent& content = shownAd_->Content();
  Fill(adChoicesLogoImg, Sprite::Find(content.adChoicesLogo));
  Fill(iconImg, Sprite::Find(content.icon));
  if (!content.images.empty()) Fill(contentImg, Sprite::Find(content.images.front()));
  Fill(headlineTxt, content.headline);
  Fill(bodyTxt, content.body);
  if (isReplaceTxtCallAc) Fill(callActionTxt, content.callToAction);
  Fill(advertiserTxt, content.advertiser);
  Fill(storeTxt, content.store);
  Fill(priceTxt, content.price);
  Fill(starRatingTxt, FormatPattern("{0:0.0}", content.starRating));
  // The fill is a share of the full row: a rating of 4.5 gives 4.5 / 5 = 0.9.
  if (starRatingImg) starRatingImg->fillAmount = static_cast<float>(content.starRating / kMostStars);
  shownAd_->RegisterView();
  Object().SetActive(true);
  Report(cb, AD_State::AD_LOAD_OK);
}

void AdsNativeObject::pushPromoToNative(PromoGamePtr promotion, Sprite icon, Sprite content) {
  if (!promotion || Object().IsBeingDestroyed() || (!icon && !content)) return;
  veVedaPromo_ = std::move(promotion);
  Fill(iconImg, icon);
  Fill(contentImg, content);
  Fill(headlineTxt, veVedaPromo_->name);
  Fill(bodyTxt, veVedaPromo_->des);
  Fill(callActionTxt, "INSTALL");
  Object().SetActive(true);
}

void AdsNativeObject::switchAdType(NativeContent type) {
  adType_ = type;
  RefreshTapAreas();
}

void AdsNativeObject::setEnableClick(bool enabled) {
  isEnableClick_ = enabled;
  RefreshTapAreas();
}

// Both conditions must hold, so at most one area is active, and neither while clicks are disabled.
// Each setter changes its own half and comes here, which lets them be called in any order.
void AdsNativeObject::RefreshTapAreas() {
  if (boxCollider) boxCollider->Object().SetActive(isEnableClick_ && adType_ == NativeContent::RealAd);
  if (btntGame) btntGame->Object().SetActive(isEnableClick_ && adType_ == NativeContent::Promotion);
}

bool AdsNativeObject::isActiveIcon() const { return iconImg && iconImg->Object().ActiveSelf(); }

void AdsNativeObject::onclickGamePromo() {
  if (!veVedaPromo_) return;
  CrossPromotion::Instance().onclickNativePromo(veVedaPromo_);
  // Counts like a click on a real ad, which the loader reports through the same call.
  if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
}

}  // namespace plumfall
