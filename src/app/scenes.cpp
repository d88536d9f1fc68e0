#include "engine/scene/scenes.h"

#include "app/assembly.h"

namespace plumfall {
namespace {

// The kit, which stays for the whole run. Its splash loads the main scene.
void BuildStartupScene(GameObject& scene) { scene.AddChild("Kit").KeepAcrossScenes(); }

void BuildMainScene(GameObject& scene) { scene.AddChild("Game"); }

}  // namespace

void RegisterScenes() {
  Scenes::Register(kStartupScene, BuildStartupScene);
  Scenes::Register(kMainScene, BuildMainScene);
}

}  // namespace plumfall
