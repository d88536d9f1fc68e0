#pragma once
// The service that knows which advertisement brought an install, and is told what the install earns. Called, and calls
// back, on the main thread.

#include <functional>
#include <string>

#include "base/ordered_map.h"
#include "platform/installed_service.h"

namespace plumfall {

using TextParameters = OrderedMap<std::string, std::string>;

enum class MediationNetwork { GoogleAdMob, ApplovinMax, IronSource };

struct AttributedRevenue {
  std::string network;
  MediationNetwork mediation = MediationNetwork::GoogleAdMob;
  double revenue = 0;
  std::string currency;
  TextParameters parameters;
};

struct AttributionSetup {
  using Callback = std::function<void(const std::string&)>;

  std::string host;
  std::string devKey;
  std::string appId;
  bool isDebug = false;
  // Any of them may be empty. The data is a JSON object.
  Callback onConversionData;
  Callback onConversionDataFail;
  Callback onAppOpenAttribution;
  Callback onAppOpenAttributionFailure;
};

class AttributionService : public InstalledService<AttributionService> {
 public:
  // Starts the service and its ad-revenue module.
  virtual void Start(AttributionSetup setup) = 0;
  virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
  virtual void LogAdRevenue(const AttributedRevenue& report) = 0;
  // For another game that this one promotes.
  virtual void RecordPromoClick(const std::string& appId, const std::string& campaign,
                                const TextParameters& parameters) = 0;
  virtual void RecordPromoImpression(const std::string& appId, const std::string& campaign,
                                     const TextParameters& parameters) = 0;
  // Writes to the service's own debug log.
  virtual void Log(const std::string& callback, const std::string& text) = 0;
};

}  // namespace plumfall
