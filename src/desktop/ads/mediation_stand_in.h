#pragma once
// Stands in for the ad mediation service.

namespace plumfall {

// The network of its script, in which the ad units are "banner", "interstitial" and "rewarded_video".
inline constexpr char kMediation[] = "mediation";

void InstallMediationStandIn();

}  // namespace plumfall
