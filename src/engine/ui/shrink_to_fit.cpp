/*
 * Compares the parent's size with the needed size and applies one scale to both axes, reporting a
 * change only when that scale differs from the last one.
 */
#include "engine/ui/shrink_to_fit.h"

#include "engine/scene/templates.h"

namespace plumfall {

bool ShrinkToFit::ApplyLayout(bool) {
  const GameObject* parent = Object().Parent();
  if (!parent || parent->LocalRect().IsEmpty()) return false;
  const Vec2 room = parent->Size();
  const Vec2 needed = (subject ? *subject : Object()).Size() + clearance;
  // The divisor is at least the room, which caps the ratio at 1: room 600 gives 0.75 for a need of
  // 800, and 1 for a need of 500.
  const float scale = std::min(room.x / std::max(needed.x, room.x), room.y / std::max(needed.y, room.y));
  if (std::exchange(appliedScale_, scale) == scale) return false;
  Object().SetLocalScale(scale);
  return true;
}

void ShrinkToFit::Relink(const CloneMap& map) { map.Relink(subject); }

}  // namespace plumfall
