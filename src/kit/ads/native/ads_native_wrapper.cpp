/*
 * Keeps one slot filled over time: a promotion goes up while the first real ad is awaited, and a
 * real ad replaces it for good. OnStart makes the first request, OnEnable and OnUpdate make later
 * ones by age, and the answers come back through OnAdAnswer. Promotions take a longer path, from
 * choice to picture to optional icon to view. isLoaed_, isShowVeVeda_ and tLoadAd_ tie the two
 * paths together, deciding what may show and when it is old. loadAd is a separate route that tries
 * the placement's floors itself.
 */
#include "kit/ads/native/ads_native_wrapper.h"

#include <algorithm>

#include "base/calendar.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/native/ads_native_object.h"
#include "kit/ads/native/native_layers.h"
#include "kit/promotion/image_loader.h"

namespace plumfall {
namespace {

// In the order of E_PlacementNative.
constexpr const char* kSlotNames[] = {
    "nt_default", "nt_choise_langage", "nt_splash",  "nt_main",   "nt_shop",   "nt_loading", "nt_win",
    "nt_lose",    "nt_setting",        "nt_profile", "nt_other1", "nt_other2", "nt_other3",
};
// The enum's value is the index into the table. This checks the number of names, not their order,
// which must be kept by hand.
static_assert(std::size(kSlotNames) == static_cast<size_t>(E_PlacementNative::nt_other3) + 1);

// Lower bounds for the values set on the slot: a timeRefresh of 5 is raised to 20, while 45 stays.
constexpr int kShortestRefreshSeconds = 20;
constexpr int kShortestRefreshWhenEnableSeconds = 15;
constexpr float kRefreshCheckSeconds = 1;
constexpr float kWaitForManagerSeconds = 0.2f;
constexpr float kNextPassSeconds = 0.001f;

struct PictureSize {
  int width;
  int height;
};
constexpr PictureSize kHorizontalPromotion{556, 256};
constexpr PictureSize kVerticalPromotion{256, 292};

}  // namespace

std::string AdsNativeWrapper::PlacementName() const { return kSlotNames[static_cast<size_t>(placement)]; }

void AdsNativeWrapper::OnEnable() {
  NativeLayers::checkAddLayer(*this);
  timeRefresh = std::max(timeRefresh, kShortestRefreshSeconds);
  timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kShortestRefreshWhenEnableSeconds);
  // Before OnStart has run this asks for nothing, as the first request is made there. Later, a
  // slot without a real ad asks on each activation, and one with an ad only when it is old enough.
  if (isStart_ && (!isLoaed_ || IsOlderThan(timeRefreshWhenEnable))) {
    // Restarts the age before the answer is in, so that OnUpdate does not ask again meanwhile.
    if (isLoaed_) tLoadAd_ = ShowLedger::Now();
    getAd();
  }
  showAds();
}

void AdsNativeWrapper::OnStart() {
  isStart_ = true;
  if (AdsHelper::Instance()) return checkShowStart();
  AdsProcessCB::Enqueue(Guarded([this] { checkShowStart(); }), kWaitForManagerSeconds);
}

void AdsNativeWrapper::checkShowStart() {
  if (timeDelayShow < 1) return getAd();
  AdsProcessCB::Enqueue(Guarded([this] { getAd(); }), static_cast<float>(timeDelayShow));
}

void AdsNativeWrapper::OnUpdate() {
  // The slot may be on screen while the removal is bought.
  if ((!isLoaed_ && !isShowVeVeda_) || HideIfAdsRemoved()) return;
  tCount4CheckRefresh_ += Time::Delta();
  if (tCount4CheckRefresh_ < kRefreshCheckSeconds) return;
  tCount4CheckRefresh_ = 0;
  if (!IsOlderThan(timeRefresh)) return;
  // Set before the request, so a failed one is also followed by a full timeRefresh of waiting.
  tLoadAd_ = ShowLedger::Now();
  // Starts below zero, so the next look comes after two seconds of game time and not one.
  tCount4CheckRefresh_ = -kRefreshCheckSeconds;
  isLoaed_ ? getAd() : getPromo();
}

void AdsNativeWrapper::OnDisable() { NativeLayers::checkRemoveLayer(*this); }

void AdsNativeWrapper::OnDestroy() {
  if (AdsHelper* helper = AdsHelper::Instance()) helper->freeNative(adNativeObject.Get());
}

bool AdsNativeWrapper::IsOlderThan(int seconds) const {
  // Widened before multiplying, so the product is computed in 64 bits. The bound is inclusive: at
  // 45 seconds, an age of exactly 45 seconds counts as old.
  return ShowLedger::Since(tLoadAd_) >= int64_t{seconds} * kMsPerSecond;
}

// Only a rule with flagShow 0 hides the view; without a manager or a rule the slot may show. The
// slot's own object stays active, unlike in HideIfAdsRemoved.
bool AdsNativeWrapper::HideIfRuledOut() {
  AdsHelper* helper = AdsHelper::Instance();
  const AdCfPlacement* rule = helper ? helper->getCfAdsPlacement(PlacementName(), defaultShow) : nullptr;
  if (!rule || rule->flagShow != 0) return false;
  adNativeObject->Object().SetActive(false);
  return true;
}

bool AdsNativeWrapper::HideIfAdsRemoved() {
  if (stillShowWhenRmAd || !AdsHelper::isRemoveAds()) return false;
  Object().SetActive(false);
  return true;
}

void AdsNativeWrapper::getAd() {
  AdsHelper* helper = AdsHelper::Instance();
  if (!helper || HideIfRuledOut()) return;
  // Puts a promotion up before asking for the ad. One already on show is left alone, one chosen
  // but not yet shown has its pictures loaded again, and otherwise a new one is chosen.
  if (!isLoaed_ && (!veVedaPromo_ || !isShowVeVeda_)) veVedaPromo_ ? loadAndShowPromo() : getPromo();
  helper->showNative(PlacementName(), adNativeObject.Get(), isLoaed_, stillShowWhenRmAd,
                     Guarded([this](AD_State state) { OnAdAnswer(state); }), defaultShow);
}

void AdsNativeWrapper::OnAdAnswer(AD_State state) {
  // Once a real ad has been shown, a failed refresh brings no promotion back.
  if (state == AD_State::AD_LOAD_FAIL && !isLoaed_) getPromo();
  if (state != AD_State::AD_LOAD_OK) return;
  isLoaed_ = true;
  isShowVeVeda_ = false;
  tLoadAd_ = ShowLedger::Now();
  adNativeObject->switchAdType(NativeContent::RealAd);
}

void AdsNativeWrapper::showAds() {
  if (!HideIfAdsRemoved() && !HideIfRuledOut()) adNativeObject->Object().SetActive(isLoaed_ || isShowVeVeda_);
}

void AdsNativeWrapper::getPromo() {
  if (HideIfRuledOut()) return;
  veVedaPromo_ = CrossPromotion::Instance().getGame4Native(AdOrientation);
  loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
  if (HideIfAdsRemoved() || !veVedaPromo_) return;
  const bool isHorizontal = AdOrientation == MyAdNativeOrient::Horizontal;
  const auto [width, height] = isHorizontal ? kHorizontalPromotion : kVerticalPromotion;
  // Captures the promotion itself, because veVedaPromo_ may have moved on to another game by the
  // time the picture arrives, and the texts must match the picture.
  const auto onPicture = [this, game = veVedaPromo_](const Picture& picture) {
    const Sprite content = ImageLoader::CreateSprite(picture);
    if (!content) return;
    adNativeObject->isActiveIcon() ? downicGame(game, content) : pushPromoGame(game, {}, content);
  };
  ImageLoader::loadImageTexture(isHorizontal ? veVedaPromo_->imgH : veVedaPromo_->imgV, width, height,
                                Guarded(onPicture));
}

void AdsNativeWrapper::downicGame(const PromoGamePtr& game, Sprite content) {
  const auto onIcon = [this, game, content](const Picture& icon) {
    // The icon may come out empty: the content picture exists by now, and pushPromoToNative needs
    // only one of the two.
    pushPromoGame(game, ImageLoader::CreateSprite(icon), content);
  };
  ImageLoader::loadImageTexture(game->getImg(0), kPromoIconPixels, kPromoIconPixels, Guarded(onIcon));
}

void AdsNativeWrapper::pushPromoGame(const PromoGamePtr& game, Sprite icon, Sprite content) {
  // A real ad came while the pictures were on their way.
  if (isLoaed_) return;
  tLoadAd_ = ShowLedger::Now();
  isShowVeVeda_ = true;
  adNativeObject->pushPromoToNative(game, std::move(icon), std::move(content));
  adNativeObject->switchAdType(NativeContent::Promotion);
}

void AdsNativeWrapper::loadAd() {
  const AdsHelper* helper = AdsHelper::Instance();
  if (isLoading_ || !helper || !helper->adsAdmobMy) return;
  const AdPlacementNative* source = helper->adsAdmobMy->getPlNt(PlacementName());
  if (!source) return;
  adEcmpLoad_ = source->adECPM;
  tryLoadNative(0);
}

void AdsNativeWrapper::tryLoadNative(size_t floor) {
  // Also ends the chain. With three floors, failures at 0, 1 and 2 lead to floor 3, which is past
  // the list and clears the flag, so loadAd may run again. An empty list stops at once.
  isLoading_ = floor < adEcmpLoad_.list.size();
  if (!isLoading_) return;
  const auto onAnswer = [this, floor](NativeAdRecord record) {
    if (!record) return tryLoadNative(floor + 1);
    isLoading_ = false;
    tLoadAd_ = record->tLoaded;
    adNativeObject->adNative = record;
    const auto fill = [this, record] { adNativeObject->pushNative2View(PlacementName(), record->nativeAd, {}); };
    AdsProcessCB::Enqueue(Guarded(fill), kNextPassSeconds);
  };
  const std::string& id = adEcmpLoad_.list[floor].adsId;
  // The floor's id is passed twice, so revenue is reported under the floor that served the ad.
  LoadNativeAd(id, id, Guarded(onAnswer));
}

}  // namespace plumfall
