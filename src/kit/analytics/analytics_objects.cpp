/*
 * Builds the "Analytics" object under the scene root and fills it with the analytics components,
 * the attribution one being configured from settings.
 */
#include "kit/analytics/analytics_objects.h"

#include "kit/analytics/adjust_helper.h"
#include "kit/analytics/analytic_common_param.h"
#include "kit/analytics/apps_flyer_helper_script.h"
#include "kit/analytics/fir_helper.h"
#include "kit/analytics/inactive_adapters.h"
#include "kit/startup/app_config.h"
#include "platform/developer_mode.h"

namespace plumfall {

void AddAnalyticsObjects(GameObject& sceneRoot) {
  GameObject& object = sceneRoot.AddChild("Analytics");
  object.KeepAcrossScenes();
  object.Add<FIRhelper>();

  // AppsFlyerHelperScript::OnStart hands these fields to the service, so they must be set before
  // it runs.
  auto& attribution = object.Add<AppsFlyerHelperScript>();
  attribution.devKey = Settings().GetString("attribution.devKey");
  attribution.appID = AppConfig::appid();
  attribution.isDebug = IsDeveloperMode();

  object.Add<AdjustHelper>();
  object.Add<AnalyticCommonParam>();
  object.Add<FBHelper>();
}

}  // namespace plumfall
