/*
 * Passes the game's requests for ads to the ad manager and turns the states that come back into
 * one outcome for the caller. Both full-screen requests wrap their handler in UntilFirstEnd, so a
 * show ends only once. They set countShowFull to 0 as they begin and read it at the end for the
 * play log. The banner calls do nothing when there is no manager.
 */
#include "game/ui/ads_helper_wrapper.h"

#include <memory>
#include <utility>

#include "game/data/data_manager.h"
#include "game/data/game_status.h"
#include "kit/ads/ads_helper.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr auto kBannerPlace = AD_BANNER_POS::BOTTOM;
constexpr auto kUpright = App_Open_ad_Orien::Orien_Portraid;

// The first ad is no extra, hence the - 1: three ads shown are logged as 2.
void LogExtraAds() {
  AdsHelperWrapper::OnLogAdsIntertial->Emit(GameStatus::CurrentLevel(), static_cast<int>(GameStatus::GameMode()),
                                            *AdsHelperWrapper::countShowFull - 1);
}

// Passes the states on as far as the first that ends the show.
AdCallBack UntilFirstEnd(AdCallBack handler) {
  // The flag is shared so that copies of the callback agree on it. It is set before the handler
  // runs, so a state sent from within the handler after the end is dropped.
  return [handler = std::move(handler), hasEnded = std::make_shared<bool>()](AD_State state) {
    if (*hasEnded) return;
    *hasEnded = EndsShow(state);
    handler(state);
  };
}

}  // namespace

int AdsHelperWrapper::ShowGift(const std::string& location, AdCallBack onSuccess) {
  *countShowFull = 0;
  const auto isEarned = std::make_shared<bool>();
  const AdCallBack onState = UntilFirstEnd([onSuccess = std::move(onSuccess), isEarned](AD_State state) {
    // Networks may repeat the reward; it is reported once.
    if (state == AD_State::AD_REWARD_OK && !std::exchange(*isEarned, true)) Report(onSuccess, state);
    if (!EndsShow(state)) return;
    if (!*isEarned) Report(onSuccess, AD_State::AD_REWARD_FAIL);
    if (*countShowFull > 1) LogExtraAds();
  });
  // A missing manager counts as an ad that is not loaded, so the player gets the same notice.
  AdsHelper* helper = AdsHelper::Instance();
  const int result =
      helper ? helper->showGift(location, DataManager::Level(), onState, true, true) : gift_result::kNotLoaded;
  if (result != gift_result::kShown)
    OnNotice->Emit(MutilLanguage::getStringWithKeyNormal("no_ads_available", "No ads available!"));
  return result;
}

bool AdsHelperWrapper::ShowFull(const std::string& location, Action onAdsClose, int level) {
  // onAdsClose is copied and not moved, because the way out below still needs it when no ad shows.
  const AdCallBack onState = UntilFirstEnd([onAdsClose](AD_State state) {
    if (!EndsShow(state)) return;
    // Logged before the reset, which would lose the count. Both come before onAdsClose, which may
    // begin a new request.
    LogExtraAds();
    *countShowFull = 0;
    if (onAdsClose) onAdsClose();
  });
  if (AdsHelper* helper = AdsHelper::Instance(); helper && !AdsHelper::isRemoveAds()) {
    *countShowFull = 0;
    if (level == kPlayersLevel) level = DataManager::Level();
    if (helper->showFull(location, level, 0, 0, false, true, onState, true, true)) return true;
  }
  // Reached without a manager, with ads removed or when showFull declines, so a caller that waits
  // for the close still goes on.
  if (onAdsClose) onAdsClose();
  return false;
}

bool AdsHelperWrapper::IsShowingFullScreenAd() {
  const AdsHelper* helper = AdsHelper::Instance();
  return helper && helper->count4AdShowing() > 0;
}

void AdsHelperWrapper::SetBannerShowState(bool showState, const std::string& location) {
  AdsHelper* helper = AdsHelper::Instance();
  if (!helper) return;
  if (!showState) return helper->hideBanner(1, false);
  helper->showBanner(location, kBannerPlace, kUpright, 0, kAutomaticAdSize, 0);
}

void AdsHelperWrapper::ShowCollapseBanner(const std::string& place) {
  AdsHelper* helper = AdsHelper::Instance();
  if (!helper || helper->showBannerCollapse(place, kBannerPlace, kUpright, kAutomaticAdSize, 0)) return;
  // No collapsing banner came up, so the ordinary one takes its place.
  HideCollapseBanner();
  SetBannerShowState(true, place);
}

void AdsHelperWrapper::ShowRectBanner(const std::string& /*place*/, AD_BANNER_POS /*bannerPos*/,
                                      bool /*isCheckShowConfig*/) {}

void AdsHelperWrapper::HideCollapseBanner() {
  if (AdsHelper* helper = AdsHelper::Instance()) helper->hideBannerCollapse(false);
}

void AdsHelperWrapper::HideRectBanner() {
  if (AdsHelper* helper = AdsHelper::Instance()) helper->hideBannerRect();
}

}  // namespace plumfall
