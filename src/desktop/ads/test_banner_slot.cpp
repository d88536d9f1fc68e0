/*
 * Keeps the ad, the wish to show it and its view as separate state, so that load and show may come
 * in either order.
 */
#include "desktop/ads/test_banner_slot.h"

#include "desktop/ads/test_ads.h"
#include "engine/scene/game_object.h"

namespace plumfall {

void TestBannerSlot::Fill(TestAdRequest ad) {
  // Read before Destroy(), whose Hide() clears the wish; otherwise a refill would leave the new
  // banner off screen.
  const bool wasWanted = isWanted_;
  Destroy();
  ad_ = std::move(ad);
  if (wasWanted) Show(refreshSeconds_);
}

bool TestBannerSlot::Show(float refreshSeconds) {
  isWanted_ = true;
  refreshSeconds_ = refreshSeconds;
  if (!ad_) return false;
  ad_->refreshSeconds = refreshSeconds;
  if (!view_) view_ = TestAds::Get().ShowBanner(*ad_);
  view_->SetActive(true);
  return true;
}

void TestBannerSlot::Hide() {
  isWanted_ = false;
  if (view_) view_->SetActive(false);
}

void TestBannerSlot::Destroy() {
  Hide();
  ad_.reset();
  if (const auto view = std::exchange(view_, nullptr)) view->Destroy();
}

}  // namespace plumfall
