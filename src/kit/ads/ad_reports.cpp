#include "kit/ads/ad_reports.h"

#include "kit/startup/kit_reports.h"
#include "platform/network.h"

namespace plumfall {

void AdReports::Event(const std::string& name) { KitReports::OnEvent->Emit(name); }

void AdReports::EventIfOffline(const std::string& name) {
  if (!IsNetworkReachable()) Event(name);
}

}  // namespace plumfall
