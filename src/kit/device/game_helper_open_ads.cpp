// GameHelper's side of the app-open ads.

#include "base/log.h"
#include "core/resources/game_res.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/device/game_helper.h"
#include "kit/device/game_helper_android.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {
namespace {

constexpr const char* kPlacement = "full_splash";

// The values of flagShow. From the second on, the ad manager's own interstitial is tried too.
constexpr int kLowerFloorOnly = 1;
constexpr int kLowerFloorFirst = 2;
constexpr int kImageAd = 3;
constexpr int kImageAdType = 5;

// Folds both refusals, no AdsHelper and a setting that is not positive, into null, so callers have
// one pointer to test.
AdsHelper* ManagerAllowingFirstOpen() {
  AdsHelper* ads = AdsHelper::Instance();
  return ads && ads->isShowOpenAds(true) > 0 ? ads : nullptr;
}

// The manager is looked up when the state arrives, since it may not exist then. The wait screen is
// hidden at the end as well as on AD_SHOW, which covers an ad that ends without having been shown.
void OnFirstAdState(AD_State state) {
  SDKManager* manager = SDKManager::Instance();
  if (!manager) return;
  if (state == AD_State::AD_SHOW || EndsShow(state)) manager->HideWait();
  if (EndsShow(state)) manager->ResumeAfterAd();
}

}  // namespace

bool GameHelper::showAppOpenAdFirst(int flagShow, bool allow2) {
  LogInfo("dodev: ads open showAppOpenAdFirst isAlowShowOpen={}", isAlowShowOpen_ ? "True" : "False");
  AdsHelper* ads = isAlowShowOpen_ ? ManagerAllowingFirstOpen() : nullptr;
  if (!ads) {
    // A withheld permission costs one call only: it is restored here, so the next call may show an
    // ad again.
    isAlowShowOpen_ = true;
    return false;
  }

  if ((flagShow == kLowerFloorOnly || flagShow == kLowerFloorFirst) && ads->adsAdmobMyLower &&
      ads->adsAdmobMyLower->showFull(kPlacement, false, 0, OnFirstAdState)) {
    return true;
  }
  // A flagShow of 1 tries just the lower-floor ad, 2 tries that and then the interstitial, and 3
  // goes straight to the interstitial with image type 5. Higher values do the same with type 0.
  const int imageType = flagShow == kImageAd ? kImageAdType : 0;
  if (flagShow >= kLowerFloorFirst &&
      ads->showFull(kPlacement, GameRes::LevelCommon(), imageType, 0, false, false, OnFirstAdState, false, allow2)) {
    return true;
  }
  // The last resort is the Java side's ad. The result is still false, because OnFirstAdState is
  // not attached to it and will not resume the game.
  GameHelperAndroid::showAppOpenAd(true);
  return false;
}

void GameHelper::loadAppOpenAdFull4First() {
  if (AdsHelper* ads = ManagerAllowingFirstOpen())
    ads->loadFull4ThisTurn(kPlacement, true, GameRes::LevelCommon(), 0, false);
}

void GameHelper::setFlagAdShowing() const {
  const AdsHelper* ads = AdsHelper::Instance();
  // With one full-screen ad open the Java side gets false; with none open it gets this object's
  // permission, and without an AdsHelper true.
  setAllowShowOpenAd(!ads || (ads->count4AdShowing() <= 0 && isAlowShowOpen_));
}

void GameHelper::setAllowShowOpenAd(bool isShowopen) { GameHelperAndroid::setAllowShowOpen(isShowopen); }

void GameHelper::configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid) {
  GameHelperAndroid::configAppOpenAd(typeShow, showat, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) { GameHelperAndroid::setRemoveAds4OpenAds(isRemove); }

bool GameHelper::isOpenAdLoaded() { return GameHelperAndroid::isOpenAdLoaded(); }

}  // namespace plumfall
