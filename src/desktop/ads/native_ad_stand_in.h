#pragma once
// Stands in for the service of the native ads that the game draws itself.

namespace plumfall {

// The network of its script.
inline constexpr char kNativeAdLoader[] = "native loader";

void InstallNativeAdStandIn();

}  // namespace plumfall
