#pragma once
// The door through which the game asks for ads. It also works in a run that has no ad manager.

#include <string>

#include "base/app_static.h"
#include "base/signal.h"
#include "kit/ads/ad_types.h"

namespace plumfall {

class AdsHelperWrapper {
 public:
  // Full-screen ads shown since the last request.
  static inline AppStatic<int> countShowFull;
  // Seconds; kept for callers that ask, and read by nothing here.
  static inline AppStatic<int, 15> AdsPace;
  // A notice for the player.
  static inline AppStatic<Signal<const std::string&>> OnNotice;
  // For the play log, as a request ends: the level, the mode's number and the ads shown beyond the first.
  static inline AppStatic<Signal<int, int, int>> OnLogAdsIntertial;

  // Answers 0, or a negative code after showing "No ads available!". The callback hears one outcome per show:
  // AD_REWARD_OK once when the reward is earned, or AD_REWARD_FAIL when the ad ends without it. A player whose
  // purchase covers rewarded ads hears AD_REWARD_OK inside this call.
  static int ShowGift(const std::string& location, AdCallBack onSuccess);

  // Calls `onAdsClose` exactly once: when the ad ends, or inside this call when none shows.
  static bool ShowFull(const std::string& location, Action onAdsClose = {}, int level = kPlayersLevel);

  // A full-screen ad covers the game: what would open over the screen waits for it to end.
  [[nodiscard]] static bool IsShowingFullScreenAd();

  static void SetBannerShowState(bool showState, const std::string& location = {});
  static void ShowCollapseBanner(const std::string& place);
  static void HideCollapseBanner();
  // The rectangle banner opens with its own popups, so the game never asks for it here.
  static void ShowRectBanner(const std::string& place, AD_BANNER_POS bannerPos, bool isCheckShowConfig);
  static void HideRectBanner();
};

}  // namespace plumfall
