/*
 * Carries a hit through an item: TakeDamage filters it, the virtual OnHit applies it, and
 * DestroyObject removes the item and announces it. Initialize stamps the birth frame that the
 * filter compares.
 */
#include "game/play/items/base_item.h"

#include "engine/tween/tweens.h"
#include "game/play/adventure/adventure_mode.h"

namespace plumfall {

void BaseItem::Initialize(Handle<AdventureMode> mode) {
  adventureMode = mode;
  bornFrame_ = Time::Frame();
}

void BaseItem::TakeDamage(int damage) {
  if (Object().IsBeingDestroyed() || bornFrame_ == Time::Frame()) return;
  OnHit(damage);
}

void BaseItem::OnHit(int damage) {
  healthPoint -= damage;
  if (healthPoint < 1) DestroyObject();
}

void BaseItem::DestroyObject() {
  Object().Destroy();
  // Listeners receive an item that is already marked for destruction, so they must not keep the
  // reference.
  OnDestroyed->Emit(*this);
}

void BaseItem::CountForMission() const {
  if (adventureMode) adventureMode->CheckMission(id, ItemType::Object, 1, Object().Position());
}

void Flinch(GameObject& look) {
  constexpr float kDegrees = 12;
  constexpr float kSeconds = 0.4f;
  KillTweens(look, KillMode::Complete);
  TweenPunchRotation(look, kDegrees, kSeconds);
}

}  // namespace plumfall
