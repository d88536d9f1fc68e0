/*
 * Runs a fruit from set-up to landing. Initialize leaves it without physics; EnablePhysic makes it
 * solid, and StartDrop or MarkLanded then puts it in play. DevozCollisionHandle forwards contacts
 * to its owner: a touch of an equal type is emitted as a possible merge, the first contact lands
 * the fruit, and water changes its mass. Pausing acts only on a fruit that is both dropped and
 * solid, so those flags must be right before the game's pause signal arrives.
 */
#include "game/play/merge/devoz.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/scene/animation_handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/game_status.h"
#include "game/data/item_objects.h"
#include "game/play/merge/board_contacts.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kLoseLineGraceSeconds = 0.5f;
constexpr float kSilentSeconds = 0.5f;
constexpr float kSplashDelaySeconds = 0.15f;
// World units beyond the fruit's edge.
constexpr float kDamageReach = 0.1f;
constexpr float kPopFromScale = 0.55f;
constexpr float kPopSeconds = 0.28f;
constexpr Vec2 kSquash{1.14f, 0.84f};
constexpr float kSquashSeconds = 0.45f;

}  // namespace

void DevozCollisionHandle::OnCreate() {
  auto& collider = Object().Require<Collider>();
  collider.OnContactEnter.Connect(this, [this](const Contact& contact) {
    if (owner) owner->OnContact(contact);
  });
  collider.OnTriggerEnter.Connect(this, [this](const Contact& contact) {
    if (owner) owner->OnTrigger(contact);
  });
}

void Devoz::Initialize() {
  if (std::exchange(isInitialized_, true)) return;
  for (auto* handle : Object().GetAllInChildren<DevozCollisionHandle>(Inactive::Include)) handle->Initialize(*this);
  ShowFalling(false);
  DisablePhysic();
  if (highlightObj) highlightObj->SetActive(false);
  GameStatus::OnPause->Connect(this, &Devoz::Pause);
  GameStatus::OnResume->Connect(this, &Devoz::Resume);
  timer_ = Time::Now() + kSilentSeconds;
  bounds_ = Rect::Around(position(), Vec2{2, 2} * Radius());
}

void Devoz::OnSpawn() {
  isDropped = false;
  TweenScale(*look, 1, kPopSeconds).From(kPopFromScale).SetEase(Ease::OutBack);
}

// Arms the splash and the grace period; a fruit that skips this call makes no splash.
void Devoz::StartDrop() {
  isDropped = true;
  fallIntoWater_ = true;
  dropTimer_ = Time::Now() + kLoseLineGraceSeconds;
  ShowFalling(true);
}

// Setting hasContacted here also keeps a later contact from calling Land, so the fruit makes no
// impact sound. Call it after EnablePhysic, because Pause ignores a fruit that is not solid.
void Devoz::MarkLanded() {
  hasContacted = true;
  isDropped = true;
  // A merge that was under way when the game was paused ends during the pause.
  if (GameStatus::GameState() == EGameState::PAUSE) Pause();
}

void Devoz::EnablePhysic() {
  for (auto* body : Object().GetAllInChildren<Rigidbody>()) body->SetType(BodyType::Dynamic);
  SetSolid(true);
}

void Devoz::DisablePhysic() {
  SetSolid(false);
  for (auto* body : Object().GetAllInChildren<Rigidbody>()) {
    // Motion is cleared so that none is carried over into the kinematic state or a later
    // EnablePhysic.
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    body->SetType(BodyType::Kinematic);
  }
}

void Devoz::SetSolid(bool solid) {
  isSolid_ = solid;
  // Dropping the paused state makes a following Resume do nothing, so it cannot undo the body type
  // chosen by EnablePhysic or DisablePhysic.
  isPaused_ = false;
  for (auto* collider : Object().GetAllInChildren<Collider>()) collider->SetEnabled(solid);
  for (auto* joint : Object().GetAllInChildren<Joint>()) joint->SetEnabled(solid);
}

void Devoz::Pause() {
  if (!isDropped || inIce || !isSolid_ || isPaused_) return;
  isPaused_ = true;
  // Saved before the body turns static, for Resume to give back.
  lastVelocity_ = rb2d->Velocity();
  rb2d->SetType(BodyType::Static);
}

void Devoz::Resume() {
  // The flag is cleared even for a fruit in ice, so its old velocity is not brought back by a
  // second Resume.
  if (!std::exchange(isPaused_, false) || inIce) return;
  rb2d->SetType(BodyType::Dynamic);
  rb2d->SetVelocity(lastVelocity_);
}

void Devoz::OnContact(const Contact& contact) {
  // Both fruits of a touching pair may report it; once a fruit is marked as taken, its further
  // contacts are ignored.
  if (hasCollided) return;
  if (const auto* handle = contact.other.Object().Get<DevozCollisionHandle>()) {
    Devoz* other = handle->owner.Get();
    if (!other || other == this) return;
    if (other->devozType == devozType) onCollisionWithDevoz->Emit(*this, *other);
  }
  if (!std::exchange(hasContacted, true)) Land();
}

void Devoz::Land() {
  ShowFalling(false);
  // A landing within half a second of Initialize changes the face but gives no sound or squash.
  if (Time::Now() <= timer_) return;
  PlaySound("DropImpact");
  TweenScale(*look, 1, kSquashSeconds).From(kSquash).SetEase(Ease::OutElastic);
}

void Devoz::OnTrigger(const Contact& contact) {
  auto* water = contact.other.Object().Get<IWater>();
  if (!water) return;
  if (std::exchange(fallIntoWater_, false))
    DelayedCall(this, kSplashDelaySeconds, TimeMode::Unscaled, [this] { Splash(); });
  // Set on each entry into water, while the splash and the water's own effect happen once.
  rb2d->SetMass(waterMass);
  if (std::exchange(underWater, true)) return;
  water->WaterEffect();
  if (bubbleTrail) bubbleTrail->SetActive(true);
}

void Devoz::Splash() {
  if (const Template* splash = Templates::Find(kSplashTemplate)) PlayEffect(*splash, Object().Parent(), position());
}

// The damaged list is shared by all fruits, so a box within reach of two of them is hurt once
// until the list is cleared. A fruit of radius 0.5 reaches 0.6 from its centre.
void Devoz::CheckBoxOver() const {
  std::vector<Handle<Collider>>& damaged = *damagedColliders_;
  for (Collider* collider : Physics::OverlapCircleAll(position(), Radius() + kDamageReach)) {
    if (std::ranges::find(damaged, Handle<Collider>(collider)) != damaged.end()) continue;
    damaged.emplace_back(collider);
    if (auto* target = collider->Object().Get<IDamage>()) target->TakeDamage(1);
  }
}

void Devoz::SetSkin(int skinIndex) {
  if (skinIndex < 0 || skinIndex >= std::ssize(devozItem->devozSkins)) return;
  const DevozSkinData& skin = devozItem->devozSkins[static_cast<size_t>(skinIndex)];
  // A skin has one face.
  for (SpriteRenderer* face : {&*spriteRenderer, &*blinkRenderer}) {
    face->sprite = skin.devozSkin;
    face->Object().SetLocalScale(skin.spriteScale);
  }
}

void Devoz::SetTint(Color tint) {
  // Inactive faces are tinted too, so the colour holds when the fruit blinks or starts to fall.
  for (auto* face : look->GetAllInChildren<SpriteRenderer>(Inactive::Include)) face->color = tint;
}

void Devoz::ShowFalling(bool falling) {
  if (fallingState) falling ? fallingState->Active() : fallingState->Deactive();
  if (neutralState) falling ? neutralState->Deactive() : neutralState->Active();
}

CircleCollider& Devoz::CircleCollider() const { return Object().Require<plumfall::CircleCollider>(); }

float Devoz::Radius() const { return CircleCollider().Radius(); }

Sprite Devoz::GetSprite() const { return spriteRenderer->sprite; }

// A fruit released at second 10 that touches the pile at 10.2 counts from 10.5; one still in the
// air does not count, however long it falls.
bool Devoz::CountsAtLoseLine() const { return hasContacted && Time::Now() >= dropTimer_; }

}  // namespace plumfall
