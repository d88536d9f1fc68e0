/*
 * Tracks the things placed in the editor and switches them between held, loose and frozen.
 * Placement::Of records the position and the template's body type on the thing itself, and
 * EnablePhysic reads that type back after DisablePhysic has made the body static; fruits do both
 * through their own methods. Freezing hides the original and shows a copy inside a new block, and
 * the Placement keeps the link by which RemovePlaced takes the block away too.
 */
#include "game/editor/edit_board.h"

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/play/items/base_item.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/devoz.h"

namespace plumfall {
namespace {

// The copy's scale inside the block, whose own scale grows for the larger fruits.
constexpr float kCopyScale = 3.4f;
constexpr float kLargeCopyScale = 2.4f;
constexpr float kLargeBlockScale = 0.43f;
constexpr float kHugeBlockScale = 0.66f;
// The block lies on the default layer, so a press on it starts no drag: a drag would part it from what it holds.
constexpr int kIceLayer = 0;

void SetBody(const GameObject& object, BodyType type) {
  if (auto* body = object.Get<Rigidbody>()) body->SetType(type);
}

// Made under the placed thing's parent, so the block is its sibling and is not hidden with it.
// Throws when the ice has no template.
GameObject& MakeBlock(const GameObject& placed) {
  BaseItem* block = SpawnItem(item_id::kIce, placed.Parent(), placed.Position());
  if (!block) throw std::runtime_error("the ice block has no template");
  block->Object().layer = kIceLayer;
  return block->Object();
}

GameObject& CopyInto(const GameObject& placed, GameObject& block) {
  GameObject& copy = Clone(placed, &block);
  copy.SetPosition(placed.Position());
  // The original is already switched off when it is cloned, so the copy is switched on here.
  copy.SetActive(true);
  return copy;
}

}  // namespace

Placement& Placement::Of(GameObject& placed) {
  Placement* known = placed.Get<Placement>();
  Placement& placement = known ? *known : placed.Add<Placement>();
  placement.position = placed.Position();
  // Taken on the first call alone: a later one may find the body made static for a drag, and that
  // would become its resting type. Fruits are left out, as EnablePhysic does not read this for
  // them.
  if (const auto* body = placed.Get<Rigidbody>(); body && !known && !placed.Get<Devoz>()) {
    placement.restingBody = body->Type();
  }
  if (const auto* chain = placed.Get<ChainMission>()) chain->ChangeChainState(BodyType::Static);
  return placement;
}

void RemovePlaced(GameObject& placed) {
  // The block is a sibling, so destroying the thing alone would leave it standing.
  if (const auto* placement = placed.Get<Placement>(); placement && placement->iceBlock) placement->iceBlock->Destroy();
  placed.Destroy();
}

GameObject* PlacedRoot(GameObject& object, const GameObject& container) {
  for (GameObject* candidate = &object; candidate; candidate = candidate->Parent()) {
    if (candidate->Parent() == &container) return candidate;
  }
  // Reached for the container itself and for whatever lies outside it.
  return nullptr;
}

void DisablePhysic(GameObject& placed) {
  if (auto* fruit = placed.Get<Devoz>()) return fruit->DisablePhysic();
  SetBody(placed, BodyType::Static);
}

void EnablePhysic(GameObject& placed) {
  if (auto* fruit = placed.Get<Devoz>()) return fruit->EnablePhysic();
  const auto* placement = placed.Get<Placement>();
  SetBody(placed, placement ? placement->restingBody : BodyType::Dynamic);
}

void DisableInIce(GameObject& copy) {
  for (auto* collider : copy.GetAllInChildren<Collider>(Inactive::Include)) collider->SetEnabled(false);
  // A kinematic body keeps its velocity, and a copy takes the one of a falling original.
  for (auto* body : copy.GetAllInChildren<Rigidbody>(Inactive::Include)) {
    body->SetType(BodyType::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0);
  }
}

void PutInIce(GameObject& placed) {
  if (auto* item = placed.Get<BaseItem>()) {
    placed.SetActive(false);
    GameObject& block = MakeBlock(placed);
    Placement::Of(placed).iceBlock = block;
    if (item->id == item_id::kBox) SetBody(block, BodyType::Static);
    GameObject& copy = CopyInto(placed, block);
    LogInfo("inIceItem: {}", placed.name);
    DisableInIce(copy);
    copy.SetLocalScale(copy.LocalScale() * kCopyScale);
    item->inIce = true;
  }
  if (auto* fruit = placed.Get<Devoz>()) {
    placed.SetActive(false);
    GameObject& block = MakeBlock(placed);
    Placement::Of(placed).iceBlock = block;
    GameObject& copy = CopyInto(placed, block);
    float scale = kCopyScale;
    // Above Size6 the block is scaled to 0.43, and above Size8 to 0.66. The copy is its child, so
    // at 2.4 it ends at 1.032 or 1.584 times its own scale.
    if (fruit->devozType > DevozType::Size6) {
      block.SetLocalScale(fruit->devozType > DevozType::Size8 ? kHugeBlockScale : kLargeBlockScale);
      scale = kLargeCopyScale;
    }
    copy.SetLocalScale(copy.LocalScale() * scale);
    DisableInIce(copy);
    fruit->inIce = true;
  }
}

}  // namespace plumfall
