/*
 * Once per late update, applies the walls' latest movement and turn to the water and to the items
 * that physics does not move.
 */
#include "game/play/adventure/box_fittings.h"

#include "engine/physics/rigidbody.h"
#include "game/play/items/base_item.h"
#include "game/play/water/water_controller.h"

namespace plumfall {
namespace {

// An object without a BaseItem counts only if it holds water. An item counts unless its body is
// dynamic, since physics already moves those.
bool IsFitted(const GameObject& object) {
  if (!object.Get<BaseItem>()) return object.GetInChildren<WaterController>() != nullptr;
  const auto* body = object.Get<Rigidbody>();
  return !body || body->Type() != BodyType::Dynamic;
}

}  // namespace

void BoxFittings::OnLateUpdate() {
  const Vec2 before = std::exchange(position_, wallObject->Position());
  const float turn = wallObject->Rotation() - rotation_;
  rotation_ = wallObject->Rotation();
  if (before == position_ && turn == 0) return;

  const Affine motion = Affine::From(position_, turn, {1, 1});
  for (GameObject* object : itemContainer->Children()) {
    if (!IsFitted(*object)) continue;
    // The offset from the walls' old position is turned and set down at the new one. Walls going
    // from (0, 0) to (10, 0) without turning take an object from (5, 5) to (15, 5).
    object->SetPositionAndRotation(motion.MapPoint(object->Position() - before), object->Rotation() + turn);
  }
}

}  // namespace plumfall
