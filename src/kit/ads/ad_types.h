#pragma once
// The vocabulary shared by the game, the ad manager and the network adapters.

#include <functional>

namespace plumfall {

// The states ending in 2 are those of a second ad, stacked on an interstitial or a rewarded ad.
enum class AD_State {
  AD_NONE,
  AD_LOAD_FAIL,
  AD_LOAD_OK,
  AD_LOAD_OK_WAIT,
  AD_SHOW_FAIL,
  AD_SHOW,
  AD_SHOW_MISS_CB,
  AD_REWARD_FAIL,
  AD_REWARD_OK,
  AD_CLOSE,
  AD_LOAD_FROM_EXIST,
  AD_SHOW_FAIL2,
  AD_SHOW2,
  AD_CLOSE2,
};

// May be empty wherever it is taken.
using AdCallBack = std::function<void(AD_State)>;

// Calls a copy, so the callback may replace the variable that holds it.
inline void Report(AdCallBack callback, AD_State state) {
  if (callback) callback(state);
}

// True for the four states after which a full-screen show is over.
[[nodiscard]] constexpr bool EndsShow(AD_State state) {
  using enum AD_State;
  return state == AD_SHOW_FAIL || state == AD_CLOSE || state == AD_SHOW_FAIL2 || state == AD_CLOSE2;
}

enum class AD_BANNER_POS { TOP, BOTTOM, CENTER, TOPDOWN };

enum class App_Open_ad_Orien { Orien_Portraid, Orien_Landscape };

// The kinds of ad that a rule set can switch off.
enum class AdKind { Banner, Interstitial, Rewarded };

// A width or height that leaves the size to the network. 0 does the same.
inline constexpr int kAutomaticAdSize = -2;
// A level argument that stands for the player's own level.
inline constexpr int kPlayersLevel = -1;

// The numbers by which rules name networks. They come from remote texts, so any integer can occur.
namespace ad_network {
inline constexpr int kAdMob = 0;
inline constexpr int kLevelPlay = 3;
inline constexpr int kMax = 6;
inline constexpr int kMyTarget = 8;
inline constexpr int kYandex = 9;
inline constexpr int kAdMobLower = 10;
inline constexpr int kMaxLow = 11;
inline constexpr int kTopOn = 12;
// In a full-screen order this one asks for the adapter's native full-screen ad.
inline constexpr int kMaxPlugIn = 60;
// These name another format of the adapter under kAdMob or kMaxPlugIn.
inline constexpr int kAdMobNativeFull = 20;
inline constexpr int kAdMobAppOpen = 21;
inline constexpr int kAdMobMultiNative = 22;
inline constexpr int kMaxAppOpen = 61;
}  // namespace ad_network

// The format codes of a revenue report.
namespace AdRevenueFormat {
inline constexpr int kBanner = 0;
inline constexpr int kCollapsible = 1;
inline constexpr int kRect = 2;
inline constexpr int kNativeFull = 3;
inline constexpr int kInterstitial = 4;
inline constexpr int kInGameNative = 4;
inline constexpr int kRewarded = 5;
inline constexpr int kAppOpen = 10;
inline constexpr int kBannerNative = 12;
}  // namespace AdRevenueFormat

}  // namespace plumfall
