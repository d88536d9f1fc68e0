#include "kit/startup/ad_click_guard.h"

#include "base/log.h"
#include "kit/device/game_helper.h"

namespace plumfall {
namespace {

// A click that has not left the application by then opened nothing.
constexpr float kLeaveSeconds = 2.5f;
// Long enough for the return's own request for an ad to be refused.
constexpr float kReturnSeconds = 0.35f;

void AllowOpenAds(bool allowed) {
  GameHelper::setAllowShowOpenAd(allowed);
  if (GameHelper* device = GameHelper::Instance()) device->SetIsAlowShowOpen(allowed);
}

}  // namespace

void AdClickGuard::onClickAd() {
  isClickAd_ = statusClickAd_ = true;
  AllowOpenAds(false);
  CallAfter(kLeaveSeconds, TimeMode::Scaled, [this] {
    if (!statusClickAd_) return;
    isClickAd_ = statusClickAd_ = false;
    AllowOpenAds(true);
    LogInfo("dodev: sdkmanager ad click but not openLink");
  });
}

void AdClickGuard::OnApplicationPause(bool paused) {
  if (!isClickAd_) return;
  statusClickAd_ = false;
  if (paused) return;
  isClickAd_ = false;
  CallAfter(kReturnSeconds, TimeMode::Scaled, [] {
    AllowOpenAds(true);
    LogInfo("dodev: sdkmanager set allow openad after open link");
  });
}

}  // namespace plumfall
