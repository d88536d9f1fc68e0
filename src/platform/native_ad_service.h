#pragma once
// The network's service for native ads that the game draws in its own views.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/installed_service.h"

namespace plumfall {

struct NativeAdContent {
  std::string headline;
  std::string body;
  std::string callToAction;
  std::string advertiser;
  std::string store;
  std::string price;
  // From 0 to 5.
  double starRating = 0;
  // Sprite names; empty where the ad has no such picture.
  std::string icon;
  std::string adChoicesLogo;
  std::vector<std::string> images;
};

// What one impression paid.
struct AdValue {
  int64_t micros = 0;
  std::string currencyCode;
  int precision = 0;
};

// One loaded ad. Used on the main thread.
class NativeAd {
 public:
  virtual ~NativeAd() = default;

  [[nodiscard]] virtual const NativeAdContent& Content() const = 0;
  // A view has begun to show it. False if the service refuses.
  virtual bool RegisterView() = 0;
  // The player tapped that view.
  virtual void Click() = 0;
  // No view will show it again.
  virtual void Destroy() = 0;
};

// May be raised on any thread. A load raises exactly one of the first two; the others concern the ad that it loaded,
// and may be empty.
struct NativeAdEvents {
  std::function<void(std::shared_ptr<NativeAd>)> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
};

class NativeAdService : public InstalledService<NativeAdService> {
 public:
  virtual void LoadAd(const std::string& adUnitId, NativeAdEvents events) = 0;
};

}  // namespace plumfall
