#include "desktop/ads/ad_stand_ins.h"

#include "base/text.h"
#include "desktop/ads/ad_plugin_stand_in.h"
#include "desktop/ads/mediation_stand_in.h"
#include "desktop/ads/native_ad_stand_in.h"
#include "desktop/device/device_stand_in.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

void PresentAppOpenAd(const Action& onClosed) {
  const auto listener = [onClosed](TestAdEvent event) {
    // These two events are the possible endings of a show, and a refused show sends neither, so
    // the caller hears onClosed once either way.
    if (event == TestAdEvent::Dismissed || event == TestAdEvent::ShowFailed) onClosed();
  };
  if (!TestAds::Get().ShowFullScreen({kDeviceAppOpen, AdFormat::AppOpen, listener})) onClosed();
}

}  // namespace

void InstallAdStandIns(CallbackThread thread) {
  TestAds::Get().SetCallbackThread(thread);
  for (const std::string& network : Split(Settings().GetString("testAds.unfilled"), ',', EmptyPieces::Drop)) {
    // Trimming allows spaces after the commas: "mediation, device" fails the loads of both
    // networks.
    TestAds::Get().Script(std::string(Trim(network))).load = LoadOutcome::Fail;
  }
  DeviceStandIn::Get().presentAppOpenAd = PresentAppOpenAd;
  InstallAdPlugInStandIn();
  InstallMediationStandIn();
  InstallNativeAdStandIn();
}

}  // namespace plumfall
