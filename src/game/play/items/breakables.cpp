/*
 * Defines how boxes, rocks and bugs answer a hit that BaseItem::TakeDamage lets through. Boxes
 * wear down, rocks are replaced by two smaller clones, and bugs leave before their hit points run
 * out. Each kind decides for itself when it counts for the mission.
 */
#include "game/play/items/breakables.h"

#include "base/random.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/play/items/item_ids.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kBoxEffectScale = 0.6f;
constexpr float kPieceScale = 0.85f;
constexpr float kPieceSpread = 0.1f;
constexpr float kPieceHopSeconds = 0.1f;

}  // namespace

void BoxItem::OnHit(int damage) {
  PlaySound("Box");
  PlayEffect(particleSystem, nullptr, Object().Position(), kBoxEffectScale);
  BaseItem::OnHit(damage);
  const bool isLayered = id == item_id::kLayeredBox;
  // Each hit takes one layer, whatever its damage, and a box with hit points left does not count
  // yet.
  if (isLayered && healthPoint > 0) return PeelLayer();
  if (healthPoint <= 1) CountForMission();
}

void BoxItem::PeelLayer() const {
  GameObject& layers = Object().Child(0);
  Flinch(layers);
  // Two merges in one frame must not both take the same layer.
  for (GameObject* layer : layers.Children()) {
    if (!layer->IsBeingDestroyed()) return layer->Destroy();
  }
}

void Rock::OnHit(int damage) {
  PlaySound("Rock");
  PlayEffect(particleSystem, Object().Parent(), Object().Position(), Object().LocalScale().x);
  // Split before the damage is taken, so the pieces are cloned with the hit points that the rock
  // had before this hit.
  Split();
  BaseItem::OnHit(damage);
}

void Rock::Split() {
  // Raised before cloning, so the pieces inherit the new generation. With a limit of 3, one rock
  // becomes 2, 4 and then 8 pieces, and those 8 count once each when hit.
  if (currentSplitCount++ < splitLimit) {
    CreateSmallerPiece(-kPieceSpread);
    CreateSmallerPiece(kPieceSpread);
  } else {
    CountForMission();
  }
  Object().Destroy();
}

void Rock::CreateSmallerPiece(float direction) const {
  GameObject& piece = Clone(Object(), Object().Parent());
  piece.SetLocalScale(Object().LocalScale() * kPieceScale);
  // Stamps the current frame, so the merge that split the rock cannot hit the piece too.
  piece.Require<Rock>().Initialize(adventureMode);
  // Needs at least one sprite. With three, generation 1 takes the second, and generations 2 and 3
  // both take the last.
  piece.Require<SpriteRenderer>().sprite = looks[std::min(static_cast<size_t>(currentSplitCount), looks.size() - 1)];

  const float aside = SharedRandom().Range(0.5f, 1.5f) * direction;
  const float up = SharedRandom().Range(0.5f, 1.0f);
  TweenMove(piece, Object().Position() + Vec2{aside, up}, kPieceHopSeconds).SetEase(Ease::InQuint);
}

void BugItems::SetFrozen(bool frozen) const {
  GameObject& look = Object().Child(0);
  look.Require<Figure>().SetEnabled(!frozen);
  look.Require<SortingGroup>().sortingOrder = frozen ? draw_order::kFruit : draw_order::kBug;
}

void BugItems::OnHit(int damage) {
  if (healthPoint < 2) return;
  BaseItem::OnHit(damage);
  // A bug with 3 hit points flinches at the first single hit and leaves at the second.
  if (healthPoint == 1) return HandleBugFly();
  Flinch(Object().Child(0));
}

void BugItems::HandleBugFly() const {
  CountForMission();
  Object().Destroy();
}

}  // namespace plumfall
