/*
 * Holds the scene templates by index and at most one pending load. LoadAsync only records a
 * request; AdvanceLoad carries it out through Load, once activation is allowed.
 */
#include "engine/scene/scenes.h"

#include "base/log.h"
#include "engine/scene/construction.h"
#include "engine/scene/stage.h"

namespace plumfall {
namespace {

struct SceneTable {
  std::map<int, Template> builders;
  std::shared_ptr<SceneLoad> pending;
  int activeIndex = -1;
};

AppStatic<SceneTable> scenes;

}  // namespace

void Scenes::Register(int index, Template build) { scenes->builders[index] = std::move(build); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  scenes->pending = std::make_shared<SceneLoad>();
  scenes->pending->index = index;
  return scenes->pending;
}

void Scenes::Load(int index) {
  const auto found = scenes->builders.find(index);
  if (found == scenes->builders.end()) return LogError("there is no scene {}", index);

  Stage::Get().DestroyScene();
  // Set before building, so that components of the new scene already read its index.
  scenes->activeIndex = index;
  RunIsolated([&] { Construction::BuildScene(found->second); });
}

int Scenes::ActiveIndex() { return scenes->activeIndex; }

void Scenes::AdvanceLoad() {
  if (!scenes->pending) return;
  scenes->pending->progress = SceneLoad::kReadyProgress;
  if (!scenes->pending->allowActivation) return;

  // Taken out before loading, so that a LoadAsync call made by the new scene's components stays
  // pending instead of being cleared.
  const auto load = std::exchange(scenes->pending, nullptr);
  Load(load->index);
  Stage::Get().StartPending();
  load->progress = 1;
  load->isDone = true;
  load->completed.Emit();
}

}  // namespace plumfall
