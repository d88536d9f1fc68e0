/*
 * Turns the Java interface's callbacks into PluginAdEvent values and passes them to an inlet.
 * MakePluginListener registers a handler under each Java method name, and the handler calls
 * Deliver with the stage that belongs to that name. Deliver filters by format and stage before it
 * posts.
 */
#include "kit/ad_networks/common/plugin_listener.h"

#include <algorithm>

#include "platform/java_bridge.h"

namespace plumfall {
namespace {

using Route = std::pair<std::string_view, AdStage>;

// The spellings are the Java interface's.
constexpr Route kPlainCallbacks[] = {
    {"onLoaded", AdStage::Loaded}, {"onShowed", AdStage::Showed},       {"onImpresstion", AdStage::Impression},
    {"onClick", AdStage::Click},   {"onDismissed", AdStage::Dismissed}, {"onRewarded", AdStage::Reward},
};
// Kept apart from the plain callbacks because these take a fourth argument, the error text.
constexpr Route kFailureCallbacks[] = {{"onLoadFail", AdStage::LoadFail}, {"onShowFail", AdStage::FailedToShow}};

// For example, Interstitial with Reward is false, and so is Banner with FailedToShow, while Banner
// with Loaded is true. NativeCollapsible is not among the banners, so its show failures pass.
bool HasStage(PluginAdType type, AdStage stage) {
  using enum PluginAdType;
  if (stage == AdStage::Reward) return type == Rewarded;
  const bool isBanner = type == Banner || type == Collapsible || type == PluginAdType::Rect || type == BannerNative;
  return stage != AdStage::FailedToShow || !isBanner;
}

}  // namespace

void PluginRoutes::Deliver(int typeAds, AdStage stage, PluginAdEvent event) const {
  // The cast accepts any number from Java. The search through `formats` is what keeps an unknown
  // code from reaching the event table.
  const auto type = static_cast<PluginAdType>(typeAds);
  if (std::ranges::find(formats, type) != formats.end() && HasStage(type, stage)) {
    inlet->Post(type, stage, std::move(event));
  }
}

std::shared_ptr<JavaProxy> MakePluginListener(std::string_view interfaceName, const PluginRoutes& routes) {
  using Text = const std::string&;
  auto listener = std::make_shared<JavaProxy>(interfaceName);
  for (const Route& route : kPlainCallbacks) {
    // Each handler owns a copy of the routes, since the proxy can outlive the caller's reference.
    listener->On(route.first, [routes, stage = route.second](int typeAds, Text placement, Text adId) {
      routes.Deliver(typeAds, stage, {.placement = placement, .adsId = adId});
    });
  }
  for (const Route& route : kFailureCallbacks) {
    listener->On(route.first, [routes, stage = route.second](int typeAds, Text placement, Text adId, Text err) {
      routes.Deliver(typeAds, stage, {.placement = placement, .adsId = adId, .err = err});
    });
  }
  listener->On("onPaidEvent",
               [routes](int typeAds, Text placement, Text adId, int precision, Text currency, int64_t value) {
                 routes.Deliver(typeAds, AdStage::Paid,
                                {.placement = placement,
                                 .adsId = adId,
                                 .precisionType = precision,
                                 .currencyCode = currency,
                                 .valueMicros = value});
               });
  // Accepts the callback and ignores it; no stage stands for it.
  listener->On("onDesTroyAd", [](int, Text, Text) {});
  return listener;
}

}  // namespace plumfall
