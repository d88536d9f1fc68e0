#pragma once
// Small components and functions that any scene may use.

#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

// Destroys its object some time after it starts, also while the game is paused.
class DestroyAfterDelay : public Component {
 public:
  explicit DestroyAfterDelay(float seconds = 0) : destroyTime(seconds) {}

  // In unscaled seconds.
  float destroyTime;

 private:
  void OnStart() override { StartRoutine(CountDown()); }
  void CloneOnto(GameObject& copy) const override { copy.Add<DestroyAfterDelay>(destroyTime); }
  Routine CountDown();
};

// Lists components for a tool to strip. It does nothing while the game runs.
class RemoveScripts : public Component {
 public:
  std::vector<Handle<Component>> scripts;
};

struct StaticFunction {
  // How much taller than 9:16 the screen is, as a difference of height over width.
  [[nodiscard]] static float DistanceRatioScreen();
  static void ChangeLayerRecursive(GameObject& target, int newLayer);
};

}  // namespace plumfall
