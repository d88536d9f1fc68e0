/*
 * Builds the Java plug-in object with a listener that turns its callbacks into routed events, and
 * sends it commands by method name. Loaded and Paid events carry the placement, ids and network
 * they came with.
 */
#include "kit/ad_networks/max/ads_max_my_android.h"

#include "base/log.h"
#include "kit/ad_networks/common/plugin_listener.h"

namespace plumfall {

bool AdsMaxMyIF::Send(std::string_view method, const JavaArguments& arguments) {
  try {
    // Without a plug-in object the call is skipped. Any answer other than a Java true, including
    // none, counts as false.
    return adsMaxMy_ && adsMaxMy_->Invoke(method, arguments) == JavaValue(true);
  } catch (const JavaError& error) {
    LogWarning("The MAX plug-in failed in {}: {}", method, error.what());
    return false;
  }
}

AdsMaxMyAndroid::AdsMaxMyAndroid(PluginInlet inlet) {
  // Each handler keeps its own copy of the routes, because callbacks come after this constructor
  // has returned.
  const PluginRoutes routes{std::move(inlet), {PluginAdType::AppOpen, PluginAdType::NativeFull}};
  const std::shared_ptr<JavaProxy> listener = MakePluginListener(IFAdsMaxMyName, routes);
  listener->On("onLoaded", [routes](int typeAds, Name placement, Name adId, Name netName) {
    routes.Deliver(typeAds, AdStage::Loaded, {.placement = placement, .adsId = adId, .netName = netName});
  });
  listener->On("onPaidEvent", [routes](int typeAds, Name placement, Name adsId, Name netName, Name format,
                                       Name adPlacement, Name netPlacement, double value) {
    routes.Deliver(typeAds, AdStage::Paid,
                   {.placement = placement,
                    .adsId = adsId,
                    .netName = netName,
                    .format = format,
                    .adPlacement = adPlacement,
                    .netPlacement = netPlacement,
                    .value = value});
  });
  // Created last, so the handlers above are in place before Java gets the listener.
  adsMaxMy_ = Java().New(AdsMaxMyName, Java().CurrentActivity(), listener);
}

}  // namespace plumfall
