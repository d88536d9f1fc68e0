#include "core/core_objects.h"

#include "core/audio/audio_manager.h"
#include "core/storage/down_load_util.h"
#include "core/time/mg_time.h"

namespace plumfall {
namespace {

// Only once the scene is built are its objects at the top level, where keeping them takes hold.
class KeptAcrossScenes : public Component {
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

GameObject& AddKept(GameObject& sceneRoot, std::string name) {
  GameObject& object = sceneRoot.AddChild(std::move(name));
  object.Add<KeptAcrossScenes>();
  return object;
}

}  // namespace

void AddCoreObjects(GameObject& sceneRoot) {
  AddKept(sceneRoot, "SingletonObjManager").Add<SingletonObjManager>();
  AddKept(sceneRoot, "MGTime").Add<MGTime>();
  AddKept(sceneRoot, "DownLoadUtil").Add<DownLoadUtil>();
  BuildAudioManager(sceneRoot.AddChild("AudioManager"));
}

}  // namespace plumfall
