#pragma once
// Puts test ads behind every ad service of the phone.

#include "desktop/ads/test_ads.h"

namespace plumfall {

// The network of the script of the device's own app-open ad.
inline constexpr char kDeviceAppOpen[] = "device";

// After the device's stand-in. The networks of the setting "testAds.unfilled" (comma-separated) never fill.
void InstallAdStandIns(CallbackThread thread);

}  // namespace plumfall
