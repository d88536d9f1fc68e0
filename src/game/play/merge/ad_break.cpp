/*
 * Adds up seconds of play and, once the current step's interval is reached and the ad manager
 * agrees, opens the break popup. Begin stores the rule that AdsTimmer and adsInterval read, and
 * ShowBreak restarts the count and moves on to the next step.
 */
#include "game/play/merge/ad_break.h"

#include "engine/scene/time.h"
#include "game/data/config_manager.h"
#include "game/data/game_status.h"
#include "game/ui/popups/ui_take_break_popup.h"
#include "game/ui/ui_manager.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

constexpr char kPlacement[] = "take_break";
constexpr float kRetrySeconds = 5;

}  // namespace

void AdBreak::Begin(EGameMode mode, int preloadLevel, int checkLevel) {
  configShowAdsBreak_ =
      ConfigManager::Require().GetConfigShowAdsBreak(static_cast<int>(mode)).value_or(ConfigShowAdsBreak{});
  checkLevel_ = checkLevel;
  if (AdsHelper* ads = AdsHelper::Instance()) ads->loadFull4ThisTurn(kPlacement, false, preloadLevel, 0, true);
}

float AdBreak::adsInterval() const {
  const std::vector<int>& steps = configShowAdsBreak_.steps;
  if (steps.empty()) return ConfigShowAdsBreak::kDefaultSeconds;
  // With steps of 60 and 90, the first wait is 60 seconds and later ones stay at 90, as the index
  // stops at the last entry.
  return static_cast<float>(steps[std::min(currentStepAds_, steps.size() - 1)]);
}

void AdBreak::AdsTimmer() {
  if (GameStatus::CurrentLevel() < configShowAdsBreak_.levelStart) return;
  adsTimer_ += Time::Delta();
  if (adsTimer_ < adsInterval()) return;
  AdsHelper* ads = AdsHelper::Instance();
  if (ads && ads->checkFullWillShow(kPlacement, false, checkLevel_, false, true)) return ShowBreak();
  // Stepping back instead of starting again brings the next try after about 5 more seconds of
  // play.
  adsTimer_ -= kRetrySeconds;
}

void AdBreak::ShowBreak() {
  ShowPopup<UITakeBreakPopup>(Guarded([this] { adsTimer_ = 0; }))->TypeShow(isShowNtCl_);
  if (ConfigManager::CF_EnableAdsNtCl() == 1 && ConfigManager::CF_EnableAdsNtClIngame() == 1)
    isShowNtCl_ = !isShowNtCl_;
  adsTimer_ = 0;
  ++currentStepAds_;
}

}  // namespace plumfall
