#pragma once
// A slot for an in-game native ad. It asks for ads, refreshes them, and shows a house promotion until the first one
// comes. A screen only activates and deactivates its object.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "kit/ads/ad_placement.h"
#include "kit/ads/ad_types.h"
#include "kit/ads/manager/show_ledger.h"
#include "kit/promotion/cross_promotion.h"

namespace plumfall {

class AdsNativeObject;

enum class E_PlacementNative {
  nt_default,
  nt_choise_langage,
  nt_splash,
  nt_main,
  nt_shop,
  nt_loading,
  nt_win,
  nt_lose,
  nt_setting,
  nt_profile,
  nt_other1,
  nt_other2,
  nt_other3,
};

class AdsNativeWrapper : public Component {
 public:
  E_PlacementNative placement = E_PlacementNative::nt_default;
  // The flag of the placement's rule when the table has none.
  int defaultShow = 1;
  MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
  // Slots with the same key of 1 or more share a layer. Only the newest layer takes taps.
  int layerObject = -1;
  // In seconds. On re-activation an ad younger than `timeRefreshWhenEnable` stays.
  int timeRefresh = 45;
  int timeRefreshWhenEnable = 60;
  int timeDelayShow = 0;
  bool stillShowWhenRmAd = true;
  Handle<AdsNativeObject> adNativeObject;

  [[nodiscard]] std::string PlacementName() const;
  // Loads an ad for this slot alone, past the adapter's cache.
  void loadAd();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void checkShowStart();
  void getAd();
  void OnAdAnswer(AD_State state);
  void showAds();
  // Each of these hides what must not show, and says so.
  bool HideIfRuledOut();
  bool HideIfAdsRemoved();
  [[nodiscard]] bool IsOlderThan(int seconds) const;

  void getPromo();
  void loadAndShowPromo();
  void downicGame(const PromoGamePtr& game, Sprite content);
  void pushPromoGame(const PromoGamePtr& game, Sprite icon, Sprite content);

  void tryLoadNative(size_t floor);

  bool isStart_ = false;
  // A real ad has been shown. It stays so for the slot's life.
  bool isLoaed_ = false;
  bool isShowVeVeda_ = false;
  // When the ad or the promotion on show came or was last refreshed, on ShowLedger::Now().
  int64_t tLoadAd_ = ShowLedger::kNever;
  // The game's scaled time since the last look for an old ad, so that a paused game looks for none.
  float tCount4CheckRefresh_ = 0;
  PromoGamePtr veVedaPromo_;
  bool isLoading_ = false;
  AdECPMs adEcmpLoad_;
};

}  // namespace plumfall
