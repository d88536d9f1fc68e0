#pragma once
// The phone's ad mediation service: one banner, one interstitial and one rewarded ad, each from whichever network
// bids best. It is called on the main thread, and must raise its events there.

#include <optional>
#include <string>

#include "base/signal.h"
#include "platform/installed_service.h"

namespace plumfall {

struct MediatedAdInfo {
  std::string adNetwork;
};

struct MediatedImpression {
  // The kind of ad: "banner", "interstitial" or "rewarded_video".
  std::string adUnit;
  std::string adNetwork;
  std::string instanceName;
  // In dollars.
  std::optional<double> revenue;
  std::string country;
  std::string placement;
};

// In density-independent units.
struct MediatedBannerSize {
  struct Extent {
    int width = 0;
    int height = 0;
    friend bool operator==(Extent, Extent) = default;
  };

  // Without one, the service's standard size.
  std::optional<Extent> fixed;
  std::optional<Extent> container;
  bool isAdaptive = false;

  friend bool operator==(const MediatedBannerSize&, const MediatedBannerSize&) = default;
};

enum class MediatedBannerPosition { Top, Bottom };

class MediationService : public InstalledService<MediationService> {
 public:
  using Failure = Signal<const std::string&>;

  // A load raises `loaded` or `loadFailed`, and so does each refresh that the service makes by itself.
  struct BannerEvents {
    Signal<const MediatedAdInfo&> loaded;
    Failure loadFailed;
    Signal<> clicked;
    Signal<> screenPresented;
    Signal<> screenDismissed;
  };

  // A show raises `opened` and later `closed`, or else `showFailed`.
  struct FullScreenEvents {
    Signal<const MediatedAdInfo&> ready;
    Signal<> opened;
    Signal<> clicked;
    Signal<> closed;
    Failure showFailed;
  };

  struct InterstitialEvents : FullScreenEvents {
    Failure loadFailed;
    Signal<> showSucceeded;
  };

  // The service loads these unasked: once it has started, and again after each show.
  struct RewardedEvents : FullScreenEvents {
    Signal<> unavailable;
    // Before `closed`.
    Signal<> rewarded;
  };

  Signal<> initialized;
  // Null when the network gave no data.
  Signal<const MediatedImpression*> impression;
  BannerEvents banner;
  InterstitialEvents interstitial;
  RewardedEvents rewardedAd;

  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetConsent(bool isGiven) = 0;
  virtual void TrackNetworkState(bool isTracked) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void SetApplicationPaused(bool isPaused) = 0;

  // In density-independent units.
  [[nodiscard]] virtual int DeviceScreenWidth() const = 0;
  virtual void LoadBanner(const MediatedBannerSize& size, MediatedBannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

  [[nodiscard]] virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;
};

}  // namespace plumfall
