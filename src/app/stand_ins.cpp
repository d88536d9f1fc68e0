#include "app/assembly.h"
#include "desktop/device/device_stand_in.h"

namespace plumfall {

void InstallStandIns(RunMode mode) {
  // The harness plays the same game on every desktop.
  DeviceStandIn::Install(mode == RunMode::Window ? DesktopLanguage() : "en");
}

}  // namespace plumfall
