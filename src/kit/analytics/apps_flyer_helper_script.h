#pragma once
// Starts the attribution service, turns what it knows of the install into SDKManager's media fields, and passes
// purchases and promotion clicks on to it. The static operations do nothing on a device without the service.

#include <string>

#include "engine/scene/component.h"
#include "platform/attribution_service.h"

namespace plumfall {

class AppsFlyerHelperScript : public Component {
 public:
  [[nodiscard]] static AppsFlyerHelperScript* Instance() { return instance_->Get(); }

  static void logEvent(const std::string& name, const TextParameters& parameters = {});
  static void logPurchase(const std::string& productId, const std::string& value, const std::string& currency);
  // With the id of the game that we promote.
  static void LogPromoClick(const std::string& appId);
  static void LogPromoImpression(const std::string& appId);

  void onConversionDataSuccess(const std::string& conversionData);
  static void onConversionDataFail(const std::string& error);
  static void onAppOpenAttribution(const std::string& attributionData);
  static void onAppOpenAttributionFailure(const std::string& error);

  // Set by the scene.
  std::string devKey;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = true;
  // How many more conversion callbacks of this run are copied to the HTTP event log.
  int isLogCon = 1;

 private:
  void OnCreate() override;
  void OnStart() override;

  static inline AppStatic<Handle<AppsFlyerHelperScript>> instance_;
};

}  // namespace plumfall
