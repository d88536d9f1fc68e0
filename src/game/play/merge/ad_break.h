#pragma once
// Offers a break with an ad after each stretch of play, as the mode's remote rule says.

#include "base/handle.h"
#include "game/data/config_records.h"

namespace plumfall {

class AdBreak : public Tracked {
 public:
  // The level under which the endless modes ask for ads: high enough to pass every level gate.
  static constexpr int kEndlessLevel = 99;

  // Takes the mode's rule and preloads the ad. The levels are those given to the ad manager for the preload and for
  // the check before each break.
  void Begin(EGameMode mode, int preloadLevel, int checkLevel);
  // Call it in every frame of play.
  void AdsTimmer();
  // Seconds of play between the last break and the next.
  [[nodiscard]] float adsInterval() const;

 private:
  void ShowBreak();

  ConfigShowAdsBreak configShowAdsBreak_;
  int checkLevel_ = 0;
  float adsTimer_ = 0;
  size_t currentStepAds_ = 0;
  // The next break shows banners instead of an interstitial.
  bool isShowNtCl_ = false;
};

}  // namespace plumfall
