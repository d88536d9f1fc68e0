#pragma once
// For a whole-game test that an ad would only interrupt.

#include "desktop/ads/test_ads.h"
#include "desktop/device/device_stand_in.h"

namespace plumfall {

// No network has an ad in this run. Call it after the launch and before the first frame.
inline void WithholdTestAds() {
  TestAds::Get().initialScript.load = LoadOutcome::Fail;
  DeviceStandIn::Get().presentAppOpenAd = nullptr;
}

}  // namespace plumfall
