#pragma once
// The adapter of network 3: banners, interstitials and rewarded ads from the LevelPlay mediation service. Each format
// has one placement, which answers to every name.

#include <optional>

#include "kit/ad_networks/level_play/level_play_banner.h"
#include "kit/ad_networks/level_play/level_play_start_up.h"
#include "kit/ads/ads_base.h"

namespace plumfall {

struct MediatedAdInfo;
struct MediatedImpression;

class AdsIron final : public AdsBase {
 public:
  using Name = const std::string&;

  explicit AdsIron(MediationService& service);

  [[nodiscard]] std::string getname() const override { return "iron"; }
  void AdsAwake() override;
  void InitAds() override;

  void tryLoadBanner(AdPlacementBanner& adpl) override { banner_.TryLoad(adpl); }
  void loadBanner(Name placement, AdCallBack cb) override { banner_.Load(placement, std::move(cb)); }
  bool showBanner(Name placement, AD_BANNER_POS pos, int width, int, AdCallBack cb, float, bool) override {
    return banner_.Show(placement, pos, width, std::move(cb));
  }
  void hideBanner() override { banner_.Hide(); }
  void destroyBanner() override { banner_.Destroy(); }

  void clearCurrFull(Name placement) override;
  void tryLoadFull(AdPlacementFull& adpl) override;
  void loadFull(Name placement, AdCallBack cb) override;
  bool showFull(Name placement, bool isShow2, float timeDelay, AdCallBack cb) override;

  // The service loads rewarded ads by itself, so a load only waits for one.
  void clearCurrGift(Name placement) override;
  void tryloadGift(AdPlacementFull& adpl) override;
  void loadGift(Name placement, AdCallBack cb) override;
  bool showGift(Name placement, float timeDelay, AdCallBack cb) override;

 private:
  void OnApplicationPause(bool paused) override;

  void addEvent();
  void SdkInitializationCompletedEvent();
  void irOnImpressionDataReadyEvent(const MediatedImpression* data);

  void ShowAfter(float seconds, void (MediationService::*show)());
  void InterstitialAdLoadFailedEvent();
  void EndInterstitial(AD_State end);
  Routine waitGiftReady(Handle<AdPlacementFull> adpl);
  void RewardedVideoOnAdUnavailable();
  void EndRewarded(AD_State end);

  // Null before InitAds.
  [[nodiscard]] AdPlacementFull* Interstitial() const { return dicPLFull.Find(PLFullDefault); }
  [[nodiscard]] AdPlacementFull* Rewarded() const { return dicPLGift.Find(PLGiftDefault); }

  static inline AppStatic<bool> isInitAds_;

  MediationService& service_;
  bool isAdsInited_ = false;
  // An interstitial that was asked for before the service was ready.
  std::optional<std::string> plWaitFull_;
  LevelPlayStartUp startUp_;
  LevelPlayBanner banner_;
};

}  // namespace plumfall
