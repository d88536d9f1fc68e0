#pragma once
// What the three AdMob adapters share: the form of an ad-unit id, the revenue report and the set-up of a format.

#include <string>
#include <string_view>

#include "kit/ad_networks/common/floors.h"
#include "kit/ad_networks/common/full_screen_ads.h"
#include "kit/ads/rules/ad_units.h"

namespace plumfall {

inline constexpr char kAdmobNetworkName[] = "admob";

// `format` is one of AdRevenueFormat.
void ReportAdmobRevenue(int format, const PluginAdEvent& event);

// Every format but the rewarded one asks only for ids that look like AdMob's.
[[nodiscard]] FullScreenDescriptor DescribeAdmobFormat(PluginAdType type, int revenueFormat,
                                                       std::string impressionEvent,
                                                       decltype(FullScreenDescriptor::sendLoad) sendLoad);

// The configured floors lead, and the built-in ones follow them.
template <class Placement>
void AddPlacements(PlacementMap<Placement>& map, std::string_view configured, std::string_view builtIn) {
  AdsBase::AddAdPlacements(map, configured, true);
  AdsBase::AddAdPlacements(map, builtIn, false);
}

}  // namespace plumfall
