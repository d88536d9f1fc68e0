#pragma once
// The application's scenes, by index, and the change from one to the next.

#include <memory>

#include "engine/scene/templates.h"

namespace plumfall {

// A scene load in progress.
struct SceneLoad {
  static constexpr float kReadyProgress = 0.9f;

  int index = 0;
  // While false, the load stops at kReadyProgress and the old scene goes on.
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
  // Raised once the new scene's components are created and started.
  Signal<> completed;
};

class Scenes {
 public:
  // The children that the template gives its root become the scene's top-level objects, created in that order once
  // all of them exist.
  static void Register(int index, Template build);

  // At the start of a later frame, destroys every object that is not kept across scenes and builds the new scene.
  // It replaces a load that is still waiting.
  static std::shared_ptr<SceneLoad> LoadAsync(int index);

  // Loads at once. Only between frames: for the first scene.
  static void Load(int index);

  // -1 before the first load.
  [[nodiscard]] static int ActiveIndex();

 private:
  friend class Stage;

  static void AdvanceLoad();
};

}  // namespace plumfall
