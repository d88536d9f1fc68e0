#pragma once
// One animal card of the card-sort board, and the slot that it stands in.

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/card_sort/card_sort_data.h"
#include "game/card_sort/trap_objects.h"

namespace plumfall {

class AnimationHandle;
class AreaController;
class BoxCollider;
class Figure;

class CardSlotController : public Component {
 public:
  // Takes its picture, collider and animator from its own object, and hides the picture.
  void Initialize(AreaController& owner);

  Handle<SpriteRenderer> visualSlot;
  Handle<BoxCollider> boxCollider;
  Handle<Figure> animator;
  int indexTutorial = 0;
  Handle<AreaController> area;
};

class CardController : public Component {
 public:
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kLiftSeconds = 0.2f;
  static constexpr float kLiftHeight = 0.2f;

  void Initialize(AreaController& owner);
  void OnSelected(float delay);
  void OnDeselected(float delay);
  // Leaves its slot at once and lands in the new one. onEnd runs once the move is over: on landing, or when the card
  // is gone or the move is killed on the way. Nothing owns it, so that it outlives the card: guard what it captures.
  void MovingToSlot(CardSlotController& cardSlot, float delay, Action onEnd);
  // Jumps off the board and is destroyed: its key flies and its bomb goes with it.
  void Clear(float delay, float duration);
  void SetSmokeVFX(bool status);
  [[nodiscard]] const std::string& GetRandPickUpSFX() const;

  [[nodiscard]] Trap& trap() const { return Object().Require<Trap>(); }
  [[nodiscard]] Figure& skeAnim() const;
  [[nodiscard]] GameObject& character() const;
  template <class T>
  [[nodiscard]] T* CurrentTrap() const {
    return dynamic_cast<T*>(currentTrap.Get());
  }

  CardType cardType = CardType::Dog_Default;
  Handle<AnimationHandle> animationHandle;
  std::string idleAnim = "Idle";
  std::string jumpAnim = "Jump";
  Vec2 defaultPos;
  Handle<AreaController> area;
  Handle<ParticleSystem> disappearVFX;
  int indexTutorial = 0;
  Handle<TrapObject> currentTrap;
  Handle<GameObject> trailVFX;
  Handle<GameObject> smokeVFX;
  SFX sFX;
  std::vector<std::string> pickUpSFX;
  std::string putDownSFX;
  std::string movingSFX;
  std::string onGround;
  Tween x;
  Tween y;

 private:
  void MakeTrap();
  void Arrive(CardSlotController& cardSlot);
};

}  // namespace plumfall
