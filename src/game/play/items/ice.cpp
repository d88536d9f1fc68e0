/*
 * Freezes a piece inside a block and lets it out once the block has taken enough hits. Enclose
 * turns off the content's collider, stops its body and hangs it under the block. OnHit leads to
 * OnIceComplete, which hands a fruit back itself but puts out a clone of an item, whose original
 * stays in the hidden block.
 */
#include "game/play/items/ice.h"

#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/data/game_status.h"
#include "game/play/items/breakables.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_sizes.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

// The share of the block's side that a fruit's picture may take.
constexpr float kRoomForFruit = 0.86f;

void SetBodyType(const GameObject& object, BodyType type) {
  if (auto* body = object.Get<Rigidbody>()) body->SetType(type);
}

void SetSolid(const GameObject& object, bool solid) {
  if (auto* collider = object.Get<Collider>()) collider->SetEnabled(solid);
}

}  // namespace

Ice& Ice::PutInIce(GameObject& content, Handle<AdventureMode> mode) {
  auto& ice = SpawnItem(item_id::kIce, content.Parent(), content.Position())->Object().Require<Ice>();
  ice.Initialize(mode);
  ice.Enclose(content);
  return ice;
}

void Ice::Enclose(GameObject& content) {
  inIceObj = content;
  SetSolid(content, false);
  SetBodyType(content, BodyType::Kinematic);
  if (auto* fruit = content.Get<Devoz>()) {
    fruit->inIce = true;
    fruit->DisablePhysic();
    // The block is scaled first because the room is measured on its collider. At scale 0.25 the
    // block is 1.5 across and leaves 1.29, so a fruit of radius 0.8 is drawn at about 0.81 of its
    // size.
    Object().SetLocalScale(item_size::IceScaleFor(fruit->devozType));
    const float room = kRoomForFruit * Object().Require<Collider>().Bounds().Width();
    fruit->look->SetLocalScale(std::min(1.0f, room / (2 * fruit->Radius())));
  }
  content.SetParent(&Object());
  content.SetLocalPosition({});

  const auto* item = content.Get<BaseItem>();
  // A box is fixed in place, so its block must not fall either.
  if (item && item->id == item_id::kBox) SetBodyType(Object(), BodyType::Kinematic);
  if (const auto* bug = content.Get<BugItems>()) {
    bug->SetFrozen(true);
    content.SetLocalPosition(item_size::kIceBugPlace);
  }
}

void Ice::OnHit(int damage) {
  // Later hits must not release the content twice.
  if (complete) return;
  PlayEffect(iceBreak, nullptr, Object().Position());
  crack->SetActive(true);
  BaseItem::OnHit(damage);
  if (healthPoint > 1) return;
  complete = true;
  OnIceComplete();
}

void Ice::OnIceComplete() {
  if (*GameStatus::isOnEditMode || *GameStatus::isOnLoadLevel) return;
  if (inIceObj) {
    if (const auto* item = inIceObj->Get<BaseItem>()) ReleaseItem(*item);
    if (auto* fruit = inIceObj->Get<Devoz>()) ReleaseFruit(*fruit);
  }
  Object().SetActive(false);
  PlaySound("Ice");
  CountForMission();
}

void Ice::ReleaseItem(const BaseItem& item) const {
  GameObject& copy = Clone(item.Object(), Object().Parent());
  copy.SetPositionAndRotation(Object().Position(), 0);
  // The item's scale is relative to the block: 4 inside a block of 0.25 is 1 outside.
  copy.SetLocalScale(item.Object().LocalScale() * Object().WorldScale());
  SetSolid(copy, true);
  copy.Require<BaseItem>().Initialize(adventureMode);
  if (item.id != item_id::kBox && !item_id::IsBug(item.id)) SetBodyType(copy, BodyType::Dynamic);
  if (const auto* bug = copy.Get<BugItems>()) bug->SetFrozen(false);
}

void Ice::ReleaseFruit(Devoz& fruit) const {
  fruit.inIce = false;
  fruit.look->SetLocalScale(1);
  // The fruit has to leave the block before OnIceComplete hides the block with its children.
  fruit.Object().SetParent(Object().Parent());
  fruit.EnablePhysic();
}

}  // namespace plumfall
