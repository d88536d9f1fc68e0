/*
 * Destroys an object after an unscaled wait, compares the screen with 9:16 and puts a whole object
 * tree on one layer.
 */
#include "core/scene/scene_helpers.h"

#include "engine/render/screen.h"

namespace plumfall {

Routine DestroyAfterDelay::CountDown() {
  if (destroyTime > 0) co_await WaitUnscaled(destroyTime);
  Object().Destroy();
}

// A 1:2 screen gives 2 - 16/9, about 0.22; one wider than 9:16 gives a negative value.
float StaticFunction::DistanceRatioScreen() { return Screen::Height() / Screen::Width() - 16.0f / 9; }

void StaticFunction::ChangeLayerRecursive(GameObject& target, int newLayer) {
  target.layer = newLayer;
  for (GameObject* child : target.Children()) ChangeLayerRecursive(*child, newLayer);
}

}  // namespace plumfall
