/*
 * Feeds fruits to a sideways-moving stick and releases them into the board. Two slots form a short
 * queue: SpawnWaitingFruit fills the waiting one, HoldWaitingFruit moves that fruit to the held
 * one, and Drop empties it and picks the type for a later spawn. Two gates pace this: a timer
 * delays the next feed after a drop, and isReadyToDrop blocks a release until the fruit has
 * reached the holder. Begin must run first, as it fills the waiting slot and resets the timer and
 * the drag.
 */
#include "game/play/merge/dropper.h"

#include "base/random.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer.h"
#include "game/play/merge/fruit_board.h"

namespace plumfall {
namespace {

constexpr float kFeedDelaySeconds = 0.5f;
constexpr float kFeedSeconds = 0.15f;
// World units. Without it, fruits dropped at one spot balance on each other in a tower.
constexpr float kDropScatter = 0.004f;
// World units a second.
constexpr float kDashSpeed = 0.8f;
constexpr float kRecoilHeight = 0.14f;
constexpr float kRecoilSeconds = 0.3f;

}  // namespace

void Dropper::Begin(DevozType first) {
  Clear();
  // The type stays the same until the first Drop, so the fruit spawned here and the one spawned at
  // the first feed are alike.
  nextDevoz_ = first;
  // With no time left to wait, the first call of HandleCurrentSpawnDevoz feeds at once.
  spawnIntervalTimer_ = 0;
  isSelected_ = isDraggingFromOutsideUI_ = false;
  SpawnWaitingFruit();
  SetVisible(true);
}

void Dropper::Clear() {
  for (Handle<Devoz>* slot : {&devozCurrent_, &nextDevozObject_}) {
    if (*slot) (*slot)->Object().Destroy();
    *slot = nullptr;
  }
  lineRenderer->SetEnabled(false);
}

void Dropper::SetVisible(bool visible) {
  stick->SetActive(visible);
  lineRenderer->Object().SetActive(visible);
}

Devoz* Dropper::Held() const { return devozCurrent_.Get(); }

void Dropper::HandleCurrentSpawnDevoz() {
  spawnIntervalTimer_ -= Time::Delta();
  if (devozCurrent_ || spawnIntervalTimer_ > 0) return;
  if (nextDevozObject_) HoldWaitingFruit();
  SpawnWaitingFruit();
  lineRenderer->SetEnabled(true);
}

void Dropper::HoldWaitingFruit() {
  devozCurrent_ = std::exchange(nextDevozObject_, nullptr);
  Devoz& fruit = *devozCurrent_;
  fruit.isReadyToDrop = false;
  // The tween that grows the waiting fruit may still be running and would fight the one to full
  // size.
  KillTweens(fruit.Object());
  TweenScale(fruit.Object(), 1, kFeedSeconds);
  TweenLocalMove(fruit.Object(), holderPoint->LocalPosition() - Vec2{0, fruit.Radius()}, kFeedSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(&fruit, [&fruit] { fruit.isReadyToDrop = true; });
  // A larger fruit needs more room from the wall than the last one did.
  MoveStick(stick->Position().x);
}

void Dropper::SpawnWaitingFruit() {
  nextDevozObject_ = board->SpawnDevoz(nextDevoz_, spawnPoint->Position());
  GameObject& object = nextDevozObject_->Object();
  object.SetParent(stick.Get());
  TweenScale(object, nextDevozObject_->devozItem->nextDevozScale, kFeedSeconds).From(0).SetEase(Ease::OutQuart);
}

void Dropper::HandleSelect(bool mayAim) {
  if (Input::PointerDown()) {
    isSelected_ = false;
    // Decided only at the press, so a drag that began over the interface never aims, and one under
    // way goes on if mayAim turns false.
    isDraggingFromOutsideUI_ = mayAim && !IsPointerOverInterface();
  }
  if (!isDraggingFromOutsideUI_) return;

  if (Input::PointerHeld() || Input::PointerUp()) {
    OnAim.Emit();
    MoveStick(ScreenToWorld(Input::PointerPosition()).x);
    // Letting go before the feed has finished drops nothing; the drag ends and the fruit stays
    // held.
    isSelected_ = devozCurrent_ && devozCurrent_->isReadyToDrop;
  }
  if (!Input::PointerUp()) return;
  if (isSelected_) Drop();
  isSelected_ = isDraggingFromOutsideUI_ = false;
}

void Dropper::MoveStick(float x) {
  // With a half width of 3 and a held fruit of radius 0.5, the stick stops at 2.5, where the
  // fruit's edge meets the wall.
  const float reach = halfWidth - (devozCurrent_ ? devozCurrent_->Radius() : 0);
  stick->SetPosition({std::clamp(x, -reach, reach), stick->Position().y});
}

void Dropper::Drop() {
  // The slot is emptied first, so Held() is already null for the listeners of OnDrop.
  Devoz& fruit = *std::exchange(devozCurrent_, nullptr);
  lineRenderer->SetEnabled(false);
  spawnIntervalTimer_ = kFeedDelaySeconds;
  PlaySound("Drop");
  // Finishing the last recoil returns the bird to rest, so that quick drops do not add up to a
  // lasting shift.
  KillTweens(*bird, KillMode::Complete);
  TweenPunchPosition(*bird, {0, kRecoilHeight}, kRecoilSeconds, 2);

  // Leaves the stick before falling, so that later aiming does not drag the fruit along.
  fruit.Object().SetParent(board->itemContainer.Get());
  fruit.EnablePhysic();
  fruit.MoveTo({stick->Position().x + SharedRandom().Range(-kDropScatter, kDropScatter), fruit.position().y});
  fruit.StartDrop();
  // Must come before HandleNextDevoz, which reads the height of the pile from the board.
  board->AddDevoz(fruit);
  HandleNextDevoz();
  OnDrop.Emit(fruit);
}

void Dropper::HandleNextDevoz() {
  nextDevoz_ =
      GetRandomDevozBasedOnWeights(GetWeightsBasedOnHeight(heightWeightConfigs, board->HighestDevoz()), SharedRandom());
}

void Dropper::LineRender() {
  const Vec2 start = stick->Position();
  // Triggers are left out, so a body of water does not cut the line short.
  const auto hit = Physics::Raycast(start, {0, -1}, start.y - floorHeight, {.triggers = false});
  // The line passes behind what it hits and ends at its centre, so that no gap shows on a slope.
  const float end = hit ? std::max(hit->collider->Object().Position().y, floorHeight) : floorHeight;
  lineRenderer->points = {start, {start.x, end}};
  // The remainder keeps the offset within one dash and gap: with 0.2 and 0.1, an offset of 0.31
  // becomes 0.01 and the pattern looks the same.
  lineRenderer->dashOffset = std::fmod(lineRenderer->dashOffset + kDashSpeed * Time::Delta(),
                                       lineRenderer->dashLength + lineRenderer->gapLength);
}

}  // namespace plumfall
