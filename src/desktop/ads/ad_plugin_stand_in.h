#pragma once
// Stands in for the in-house Java ad plug-ins. Their objects share nothing but the presenter.

namespace plumfall {

// The networks of the scripts: of the first object that the game makes, and of every later one.
inline constexpr char kMainPlugIn[] = "plug-in";
inline constexpr char kLowerFloorPlugIn[] = "lower-floor plug-in";
// The plug-in that mediates: its loads and payments name the network that won.
inline constexpr char kMediatingPlugIn[] = "mediating plug-in";

void InstallAdPlugInStandIn();

}  // namespace plumfall
