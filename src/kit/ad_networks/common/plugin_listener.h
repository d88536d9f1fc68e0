#pragma once
// Our side of the callback interface of the plug-ins that name the format in each callback's first argument.

#include <memory>
#include <string_view>
#include <vector>

#include "kit/ad_networks/common/plugin_events.h"

namespace plumfall {

class JavaProxy;

// Passes on the callbacks of one wire's formats. Copyable, and safe on any thread.
struct PluginRoutes {
  // Drops other codes, a show failure of a banner, and a reward of anything but a rewarded ad.
  void Deliver(int typeAds, AdStage stage, PluginAdEvent event) const;

  PluginInlet inlet;
  std::vector<PluginAdType> formats;
};

// Has all ten callbacks. A plug-in whose "onLoaded" or "onPaidEvent" takes other arguments adds those forms.
[[nodiscard]] std::shared_ptr<JavaProxy> MakePluginListener(std::string_view interfaceName, const PluginRoutes& routes);

}  // namespace plumfall
