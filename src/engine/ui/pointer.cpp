/*
 * Finds the interface graphics under a canvas point by testing the collected drawables from the
 * last to the first, so that the topmost comes first. Raycast is the front of that list.
 */
#include "engine/ui/pointer.h"

#include <ranges>

#include "engine/ui/graphic.h"

namespace plumfall {
namespace {

bool Catches(const DrawItem& item, Vec2 point) {
  const DrawState& state = item.state;
  if (state.space != Space::Interface || !state.blocksRaycasts) return false;
  if (state.clip && !state.clip->Contains(point)) return false;
  const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
  if (!graphic || !graphic->raycastTarget) return false;
  const GameObject& object = graphic->Object();
  // An object scaled to zero has no inverse to bring the point into its own space, so it catches
  // nothing.
  return object.LocalToWorld().IsInvertible() && graphic->IsHit(object.InverseTransformPoint(point));
}

}  // namespace

GameObject* Raycast(Vec2 canvasPoint) {
  const std::vector<GameObject*> targets = RaycastAll(canvasPoint);
  return targets.empty() ? nullptr : targets.front();
}

std::vector<GameObject*> RaycastAll(Vec2 canvasPoint) {
  const std::vector<DrawItem> items = CollectDrawables();
  std::vector<GameObject*> targets;
  for (const DrawItem& item : items | std::views::reverse) {
    if (Catches(item, canvasPoint)) targets.push_back(&item.drawable->Object());
  }
  return targets;
}

}  // namespace plumfall
