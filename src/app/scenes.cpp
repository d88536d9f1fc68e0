#include "engine/scene/scenes.h"

#include "app/assembly.h"
#include "core/core_objects.h"
#include "core/scene/camera_manager.h"
#include "game/flow/game_managers_template.h"

namespace plumfall {
namespace {

// The kit, which stays for the whole run. Its splash loads the main scene.
void BuildStartupScene(GameObject& scene) {
  AddCoreObjects(scene);
  scene.AddChild("Kit").KeepAcrossScenes();
}

void BuildMainScene(GameObject& scene) {
  BuildCameraManager(scene.AddChild("CameraManager"));
  AddGameManagers(scene);
}

}  // namespace

void RegisterScenes() {
  Scenes::Register(kStartupScene, BuildStartupScene);
  Scenes::Register(kMainScene, BuildMainScene);
}

}  // namespace plumfall
