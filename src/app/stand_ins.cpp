/*
 * Installs the desktop's substitutes for the device, ad, analytics, store and remote configuration
 * services, with the run mode deciding the language and the thread of the ad callbacks.
 */
#include "app/assembly.h"
#include "desktop/ads/ad_stand_ins.h"
#include "desktop/analytics/analytics_stand_ins.h"
#include "desktop/analytics/remote_config_stand_in.h"
#include "desktop/device/device_stand_in.h"

namespace plumfall {

void InstallStandIns(RunMode mode) {
  // The harness plays the same game on every desktop.
  DeviceStandIn::Install(mode == RunMode::Window ? DesktopLanguage() : "en");
  // Outside a window the ad callbacks stay on the main thread.
  InstallAdStandIns(mode == RunMode::Window ? CallbackThread::Worker : CallbackThread::Main);
  InstallAnalyticsStandIns();
  InstallTestStore();
  RemoteConfigService::Install(std::make_unique<RemoteConfigStandIn>());
}

}  // namespace plumfall
