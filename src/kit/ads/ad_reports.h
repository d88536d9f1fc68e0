#pragma once
// What the ad manager tells the analytics, the attribution service and the backend.

#include <cstdint>
#include <string>

#include "kit/ads/ad_types.h"

namespace plumfall::ad_reports {

void Event(const std::string& name);
// Logs the event only when the device is off the network.
void EventIfOffline(const std::string& name);
// An event that the attribution service hears of too.
void Milestone(const std::string& name);
// An interstitial or a rewarded ad began to show, the `total`th of its kind since the install.
void Show(AdKind kind, const std::string& placement, int total);
void Revenue(int format, const std::string& adUnitId, int precision, const std::string& currency, int64_t value);

// Answers later, with the backend's time in Unix ms if it could be had.
void AskOnlineTime(std::function<void(bool isFetched, int64_t unixMs)> answer);

}  // namespace plumfall::ad_reports
