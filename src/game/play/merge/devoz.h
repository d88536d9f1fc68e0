#pragma once
// A fruit: one body with one circle, which reports when it touches another fruit of its size.

#include <string_view>
#include <vector>

#include "base/app_static.h"
#include "base/color.h"
#include "base/math.h"
#include "base/signal.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/data/game_types.h"

namespace plumfall {

class AnimationHandle;
class CircleCollider;
class Collider;
class Devoz;
class Rigidbody;
class SpriteRenderer;
struct Contact;
struct DevozItemObjectSO;

// Sits beside each collider of a fruit and passes its contacts on.
class DevozCollisionHandle : public Component {
 public:
  void Initialize(Devoz& fruit) { owner = fruit; }

  Handle<Devoz> owner;

 private:
  void OnCreate() override;
};

class Devoz : public Component {
 public:
  static constexpr std::string_view kTag = "Devoz";
  static constexpr std::string_view kSplashTemplate = "Prefabs/WaterSplash";
  // The reporting fruit and the one that it touched. The only source of merges.
  static inline AppStatic<Signal<Devoz&, Devoz&>> onCollisionWithDevoz;

  // Leaves the physics off. Later calls do nothing.
  void Initialize();
  // Pops into view.
  void OnSpawn();
  void StartDrop();
  // For a fruit that appears in the pile instead of falling into it: it counts at the lose line at once.
  void MarkLanded();

  void EnablePhysic();
  void DisablePhysic();
  void MoveTo(Vec2 point) { Object().SetPosition(point); }
  // These follow the game's pause. A fruit that is in ice, or whose physics is off, is left alone.
  void Pause();
  void Resume();

  // Deals 1 damage to everything within reach that has taken none since the last ClearDamagedColliders.
  void CheckBoxOver() const;
  static void ClearDamagedColliders() { damagedColliders_->clear(); }

  // An index outside the definition's skins changes nothing.
  void SetSkin(int skinIndex);
  // Multiplies every face.
  void SetTint(Color tint);

  [[nodiscard]] Vec2 position() const { return Object().Position(); }
  [[nodiscard]] plumfall::CircleCollider& CircleCollider() const;
  [[nodiscard]] float Radius() const;
  [[nodiscard]] DevozType GetDevozType() const { return devozType; }
  [[nodiscard]] bool HasCollided() const { return hasCollided; }
  [[nodiscard]] Sprite GetSprite() const;
  // Of the round body at full size, without leaves and stalk, where it was initialised.
  [[nodiscard]] Rect GetBounds() const { return bounds_; }
  // It has touched something, and the grace that follows its release is over.
  [[nodiscard]] bool CountsAtLoseLine() const;

  DevozType devozType = DevozType::Size1;
  const DevozItemObjectSO* devozItem = nullptr;
  float waterMass = 1;
  Handle<Rigidbody> rb2d;
  // The parent of the pictures, which squashes and pops without disturbing the collider.
  Handle<GameObject> look;
  // The resting face, and the one with shut eyes.
  Handle<SpriteRenderer> spriteRenderer;
  Handle<SpriteRenderer> blinkRenderer;
  Handle<AnimationHandle> neutralState;
  Handle<AnimationHandle> fallingState;
  Handle<GameObject> highlightObj;
  Handle<GameObject> bubbleTrail;

  bool inIce = false;
  // Held, and settled under the dropper.
  bool isReadyToDrop = false;
  // Taken by a merge.
  bool hasCollided = false;
  bool hasContacted = false;
  bool isDropped = false;
  bool underWater = false;

 protected:
  virtual void OnContact(const Contact& contact);

 private:
  friend class DevozCollisionHandle;

  void OnTrigger(const Contact& contact);
  void Splash();
  void Land();
  void ShowFalling(bool falling);
  void SetSolid(bool solid);

  static inline AppStatic<std::vector<Handle<Collider>>> damagedColliders_;

  Rect bounds_;
  Vec2 lastVelocity_;
  // On the game clock: the ends of the lose line's grace and of the silence before the first impact sound.
  double dropTimer_ = 0;
  double timer_ = 0;
  bool isInitialized_ = false;
  bool isSolid_ = false;
  bool isPaused_ = false;
  bool fallIntoWater_ = false;
};

}  // namespace plumfall
