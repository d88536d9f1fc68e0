/*
 * Adds a drag to the boosters of BoosterHandler. A picked fruit leaves the physics and follows the
 * pointer until it is released on a free spot, which finishes the booster, or until a cancel
 * returns it. currentDragDevoz_ is set for exactly that span, and both ways out go through
 * PutDown.
 */
#include "game/play/adventure/adventure_boosters.h"

#include <algorithm>

#include "core/events/observer.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "game/play/items/breakables.h"
#include "game/play/items/cup.h"
#include "game/play/items/effect_parts.h"
#include "game/play/items/ice.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr Color kLiftedTint{1, 1, 1, 0.5f};
constexpr Color kBlockedTint{1, 0, 0, 0.5f};
// World units. A shorter move is taken for a slip, and costs nothing.
constexpr float kShortestDrag = 0.5f;

}  // namespace

void AdventureBoosters::Step() {
  BoosterHandler::Step();
  // The frame of the release counts too, since DragFruit decides there whether the fruit is put
  // down.
  if (currentDragDevoz_ && (Input::PointerHeld() || Input::PointerUp())) DragFruit(*currentDragDevoz_);
}

void AdventureBoosters::OnPicked(EBoosterType type, Devoz& fruit) {
  if (type != EBoosterType::DRAG) return BoosterHandler::OnPicked(type, fruit);
  // A second pick would overwrite the saved position and leave the first fruit without physics.
  if (currentDragDevoz_) return;
  currentDragDevoz_ = fruit;
  originalDragDevozPos_ = fruit.position();
  fruit.DisablePhysic();
}

void AdventureBoosters::DragFruit(Devoz& fruit) {
  const Vec2 point = ScreenToWorld(Input::PointerPosition());
  const bool isFree = IsFreeFor(fruit, point);
  fruit.MoveTo(point);
  fruit.SetTint(isFree ? kLiftedTint : kBlockedTint);
  // A release on a blocked spot ends nothing: the fruit stays lifted and follows the next press.
  if (!Input::PointerUp() || !isFree) return;
  if (Distance(point, originalDragDevozPos_) < kShortestDrag) return fruit.MoveTo(originalDragDevozPos_);
  PutDown(fruit);
  Finish(EBoosterType::DRAG);
}

bool AdventureBoosters::IsFreeFor(const Devoz& fruit, Vec2 point) const {
  if (!playArea.Contains(point) || IsPointerOverInterface()) return false;
  const auto blocks = [](const Collider* collider) {
    const GameObject& object = collider->Object();
    return object.Get<BoxItem>() || object.Get<Cup>() || object.Get<Ice>();
  };
  // Half the radius lets a fruit be squeezed in: with radius 1, a box 0.7 away does not block.
  // Other fruits never do.
  return std::ranges::none_of(Physics::OverlapCircleAll(point, fruit.Radius() / 2, {.layers = LayerBit(kObjectLayer)}),
                              blocks);
}

void AdventureBoosters::PutDown(Devoz& fruit) {
  currentDragDevoz_ = nullptr;
  fruit.SetTint(kWhite);
  // A kinematic body would still be on its way to where it is shown; a dynamic one is placed at once.
  const Vec2 place = fruit.position();
  fruit.EnablePhysic();
  fruit.MoveTo(place);
  // The fruit falls from rest, without speed left over from the drag.
  fruit.rb2d->SetVelocity({});
}

void AdventureBoosters::OnCancelled() {
  if (!currentDragDevoz_) return;
  currentDragDevoz_->MoveTo(originalDragDevozPos_);
  PutDown(*currentDragDevoz_);
}

void AdventureBoosters::OnNothingToClear() { Observer::Notify(notice::kCancelBooster, EBoosterType::CLEAR); }

void AdventureBoosters::Explode(DevozType type, Vec2 position) {
  // The blast never shrinks below full size: a type scale of 0.4 plays at 1, while 1.8 stays 1.8.
  PlayEffect(fxBombTemplate, board->itemContainer.Get(), position, std::max(1.0f, board->GetDevozTypeScale(type)))
      .Require<FxBomb>()
      .ChangeParticleSystemColor(type);
}

}  // namespace plumfall
