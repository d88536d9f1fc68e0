#pragma once
// The mediation service's one banner: its loads, its watchdog, and keeping it in step with the other networks'.

#include <optional>
#include <string>

#include "kit/ads/ads_base.h"

namespace plumfall {

class MediationService;

// A member of its adapter.
class LevelPlayBanner {
 public:
  LevelPlayBanner(AdsBase& adapter, MediationService& service, const bool& isServiceReady)
      : adapter_(adapter), service_(service), isServiceReady_(isServiceReady) {}

  void Listen();

  void Load(const std::string& name, AdCallBack cb);
  void TryLoad(AdPlacementBanner& adpl);
  // True if a loaded banner is on screen.
  bool Show(const std::string& name, AD_BANNER_POS pos, int width, AdCallBack cb);
  void Hide();
  void Destroy();

 private:
  // The watchdog acts only until the service has answered its first load of the run.
  enum class LoadStatus { Answered = -1, Idle = 0, Awaited = 1 };

  Routine waitLoadBannerWhenDestroy(Handle<AdPlacementBanner> adpl, AdCallBack cb);
  Routine waitCheckLoadBannerErr(Handle<AdPlacementBanner> adpl);
  void Retry(AdPlacementBanner& adpl);
  void Display(AdPlacementBanner& adpl);
  void HideOthersIfChosen();

  void BannerAdLoadedEvent();
  void BannerAdLoadFailedEvent();

  AdsBase& adapter_;
  MediationService& service_;
  const bool& isServiceReady_;
  LoadStatus statusLoadBanner_ = LoadStatus::Idle;
  // Of the load that a show last started.
  std::optional<AD_BANNER_POS> posBnCurr_;
};

}  // namespace plumfall
