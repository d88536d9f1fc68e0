#include "game/play/items/ice.h"

#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/data/game_status.h"
#include "game/play/items/breakables.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kLargeScale = 0.43f;
constexpr float kHugeScale = 0.66f;
// The share of the block's side that a fruit's picture may take.
constexpr float kRoomForFruit = 0.86f;
// In the block's own space: a bug stands on its floor.
constexpr Vec2 kBugPlace{0, -1.25f};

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
    if (fruit->devozType >= DevozType::Size7) Object().SetLocalScale(kLargeScale);
    if (fruit->devozType >= DevozType::Size9) Object().SetLocalScale(kHugeScale);
    const float room = kRoomForFruit * Object().Require<Collider>().Bounds().Width();
    fruit->look->SetLocalScale(std::min(1.0f, room / (2 * fruit->Radius())));
  }
  content.SetParent(&Object());
  content.SetLocalPosition({});

  const auto* item = content.Get<BaseItem>();
  if (item && item->id == item_id::kBox) SetBodyType(Object(), BodyType::Kinematic);
  if (const auto* bug = content.Get<BugItems>()) {
    bug->SetFrozen(true);
    content.SetLocalPosition(kBugPlace);
  }
}

void Ice::OnHit(int damage) {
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
  copy.SetLocalScale(item.Object().LocalScale() * Object().WorldScale());
  SetSolid(copy, true);
  copy.Require<BaseItem>().Initialize(adventureMode);
  if (item.id != item_id::kBox && !item_id::IsBug(item.id)) SetBodyType(copy, BodyType::Dynamic);
  if (const auto* bug = copy.Get<BugItems>()) bug->SetFrozen(false);
}

void Ice::ReleaseFruit(Devoz& fruit) const {
  fruit.inIce = false;
  fruit.look->SetLocalScale(1);
  fruit.Object().SetParent(Object().Parent());
  fruit.EnablePhysic();
}

}  // namespace plumfall
