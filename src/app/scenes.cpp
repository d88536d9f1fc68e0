/*
 * Registers one builder for the startup scene and one for the main scene. Each builder gets the
 * scene's root object and hangs the objects of its scene on it. The startup scene holds the kit's
 * services, and the main scene holds the camera, the interface and the game's managers.
 */
#include "engine/scene/scenes.h"

#include "app/assembly.h"
#include "core/core_objects.h"
#include "core/scene/camera_manager.h"
#include "game/backend/api_hub.h"
#include "game/backend/log_event_manager.h"
#include "game/building/building_manager.h"
#include "game/card_sort/card_sort_templates.h"
#include "game/events/events_template.h"
#include "game/flow/game_managers_template.h"
#include "game/ranking/challenge/challenge_templates.h"
#include "game/ranking/lists/ranking_template.h"
#include "game/shop/shop_template.h"
#include "game/ui/ui_manager_template.h"
#include "kit/ad_networks/ad_network_objects.h"
#include "kit/ad_surfaces/ad_surface_objects.h"
#include "kit/ads/ad_objects.h"
#include "kit/analytics/analytics_objects.h"
#include "kit/net/api_manager.h"
#include "kit/startup/sdk_manager.h"
#include "kit/startup/startup_objects.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

// The kit, which stays for the whole run. Its splash loads the main scene.
void BuildStartupScene(GameObject& scene, RunMode mode) {
  AddAdCallbackObjects(scene);
  AddCoreObjects(scene);
  AddDeviceObjects(scene);
  scene.AddChild("ApiManager").Add<ApiManager>();
  AddAnalyticsObjects(scene);
  // The inner call comes first: the ad networks are added to what AddAdsHelper returns and not to
  // the scene itself.
  AddAdNetworks(AddAdsHelper(scene));
  AddAdSurfaceObjects(scene);
  // The run mode matters to this scene only here, where it decides whether the log is kept quiet.
  AddSdkManager(scene).isDisableLog = IsLogQuiet(mode);
  AddStoreFront(scene);
}

void BuildMainScene(GameObject& scene) {
  BuildCameraManager(scene.AddChild("CameraManager"));
  BuildUIManager(scene.AddChild("UIManager"));
  scene.AddChild("LogEventManager").Add<LogEventManager>();
  // The managers below become children of this object, not of the scene's root.
  GameObject& managers = AddGameManagers(scene);
  managers.AddChild("BuildingManager").Add<BuildingManager>();
  AddRankingChallenge(managers);
  AddRankingManager(managers);
  AddCardSortManagers(managers);
  AddOfferScheduler(managers);
  AddEventManagers(managers);
  managers.AddChild("APIHub").Add<APIHub>();
}

}  // namespace

void RegisterScenes(RunMode mode) {
  // The mode is captured by value, since the builder may run after RegisterScenes has returned.
  Scenes::Register(kStartupScene, [mode](GameObject& scene) { BuildStartupScene(scene, mode); });
  Scenes::Register(kMainScene, BuildMainScene);
}

}  // namespace plumfall
