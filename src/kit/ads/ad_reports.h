#pragma once
// What the ad manager tells the analytics, the attribution service and the backend, and asks of the backend. The
// application connects these; plain events go out through KitReports::OnEvent.

#include <cstdint>
#include <functional>
#include <string>

#include "base/app_static.h"
#include "base/signal.h"
#include "kit/ads/ad_types.h"

namespace plumfall {

struct AdRevenue {
  // One of AdRevenueFormat.
  int format = 0;
  std::string adUnitId;
  int precision = 0;
  std::string currencyCode;
  int64_t value = 0;
};

struct AdReports {
  using OnlineTimeAnswer = std::function<void(bool isFetched, int64_t unixMs)>;

  static void Event(const std::string& name);
  // Logs the event only when the device is off the network.
  static void EventIfOffline(const std::string& name);

  // An event that the attribution service hears of too.
  static inline AppStatic<Signal<const std::string&>> OnMilestone;
  // An interstitial or a rewarded ad began to show: its placement, and the count of its kind since the install.
  static inline AppStatic<Signal<AdKind, const std::string&, int>> OnShow;
  static inline AppStatic<Signal<const AdRevenue&>> OnRevenue;
  // Fetches the backend's time. Unset, it cannot be had.
  static inline AppStatic<std::function<void(OnlineTimeAnswer)>> askOnlineTime;
};

}  // namespace plumfall
