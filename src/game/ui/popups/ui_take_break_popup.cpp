/*
 * Holds a short ad break with either banners or a closing interstitial; TypeShow schedules the end
 * before it turns to the banners, so the popup closes even when there is no AdsHelper.
 */
#include "game/ui/popups/ui_take_break_popup.h"

#include "engine/tween/tween.h"
#include "game/ui/ads_helper_wrapper.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

constexpr float kBreakSeconds = 1.5f;
// High enough to pass the ad rules' level gate.
constexpr int kBreakLevel = 99;
constexpr int kCollapsible = 1;
constexpr int kAdaptiveSize = -2;

}  // namespace

void UITakeBreakPopup::TypeShow(bool type) {
  // Unscaled time keeps the break running while the game's time is stopped.
  DelayedCall(this, kBreakSeconds, TimeMode::Unscaled, [this, type] {
    if (!type) AdsHelperWrapper::ShowFull("take_break", {}, kBreakLevel);
    Hide();
  });

  AdsHelper* ads = AdsHelper::Instance();
  if (!type || !ads) return;
  for (const char* placement : {"break1", "break2"}) {
    ads->showBanner(placement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, kCollapsible, kAdaptiveSize,
                    kAdaptiveSize);
  }
}

}  // namespace plumfall
