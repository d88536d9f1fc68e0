/*
 * Takes an animal card through its life on the board: set up with its trap, lifted and lowered,
 * moved between slots and finally cleared. The tween x drives the lift and y the move, and each is
 * killed before it is replaced. The area's slots are kept in step from here, as MovingToSlot
 * leaves the old one and Arrive enters the new one. defaultPos holds the resting place to which a
 * lowered card returns.
 */
#include "game/card_sort/card_controller.h"

#include "base/random.h"
#include "core/scene/animation_handle.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/level_controller.h"

namespace plumfall {
namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kMixSeconds = 0.1f;
constexpr int kAnimalTrack = 1;
constexpr float kFallDepth = -10;
constexpr float kJumpPower = 10;
constexpr int kDriftMin = -3;
constexpr int kDriftMax = 2;
constexpr float kRemoveAfterJump = 0.5f;

}  // namespace

void CardSlotController::Initialize(AreaController& owner) {
  visualSlot = Object().Get<SpriteRenderer>();
  boxCollider = Object().Get<BoxCollider>();
  animator = Object().Get<Figure>();
  area = owner;
  if (visualSlot) visualSlot->SetEnabled(false);
}

Figure& CardController::skeAnim() const { return animationHandle->skeletonAnimation(); }

GameObject& CardController::character() const { return animationHandle->Object(); }

void CardController::Initialize(AreaController& owner) {
  SetSmokeVFX(false);
  defaultPos = Object().Position();
  area = owner;
  if (trap().trapType != TrapType::NONE) MakeTrap();
}

void CardController::MakeTrap() {
  const Trap& settings = trap();
  TrapObject* made = KN_DataManager::Require().trapContainer.CreatTrap(settings.trapType, Object());
  if (!made) return;
  made->Object().SetLocalPosition({});
  if (auto* bomb = dynamic_cast<BombObject*>(made)) {
    bomb->turnNumber = settings.turnNumber;
    bomb->step = settings.stepJump;
  } else if (auto* jail = dynamic_cast<JailObject*>(made)) {
    jail->jailCode = settings.jailCode;
  } else if (auto* key = dynamic_cast<KeyJailObject*>(made)) {
    key->jailCode = settings.jailCode;
  }
  currentTrap = made;
  // Comes last, so that the trap can already use its settings and the card's currentTrap.
  made->Initialize(*this);
}

void CardController::OnSelected(float delay) {
  x.Kill();
  x = TweenMoveY(Object(), Object().Position().y + kLiftHeight, kLiftSeconds).SetDelay(delay).SetEase(Ease::InSine);
  animationHandle->PlayAnimation("Idle2", kMixSeconds, kAnimalTrack, true);
}

void CardController::OnDeselected(float delay) {
  x.Kill();
  // Aims at the stored height rather than a step down, so a lift stopped halfway is undone
  // exactly: a card resting at 3 rises to 3.2 and returns to 3 from anywhere between.
  x = TweenMoveY(Object(), defaultPos.y, kLiftSeconds).SetDelay(delay).SetEase(Ease::OutSine);
  animationHandle->PlayAnimation(idleAnim, kMixSeconds, kAnimalTrack, true);
}

void CardController::MovingToSlot(CardSlotController& cardSlot, float delay, Action onEnd) {
  if (AreaController* current = area.Get()) {
    // Done before the delay and the flight, so the old area counts the slot as free while the card
    // is still on its way.
    if (const int index = current->GetIndex(*this); index >= 0) current->RemoveCardFmCardInfos(index);
  }
  y.Kill();
  // The lift may still be running; the move takes over the height.
  x.Kill();
  // A handle, since the slot may be destroyed during the flight. The landing is then skipped, but
  // onEnd still runs.
  const Handle<CardSlotController> slot = cardSlot;
  y = TweenMove(Object(), cardSlot.Object().Position(), kMoveSeconds)
          .SetDelay(delay)
          .OnComplete(this,
                      [this, slot] {
                        if (slot) Arrive(*slot);
                      })
          // Owned by nothing, as it must run even when this card is gone.
          .OnEnd(nullptr, std::move(onEnd));
}

void CardController::Arrive(CardSlotController& cardSlot) {
  area = cardSlot.area;
  GameObject& look = character();
  const float scaleX = look.LocalScale().x;
  // Only the sign depends on the side: a scale of 0.8 becomes -0.8 in a left area and 0.8
  // elsewhere, whichever way the card faced before.
  const float facing = area && area->isLeft ? -std::abs(scaleX) : std::abs(scaleX);
  TweenScaleX(look, facing, kTurnSeconds);
  if (area) {
    if (const int index = area->GetIndex(cardSlot); index >= 0) area->AddCard2CardInfos(*this, index);
  }
  Object().SetParent(cardSlot.Object().Parent());
  // Until this line defaultPos is still the place that the card came from.
  defaultPos = Object().Position();
  animationHandle->PlayAnimation(idleAnim, kMixSeconds, kAnimalTrack, true);
}

void CardController::Clear(float delay, float duration) {
  animationHandle->PlayAnimation(jumpAnim, kMixSeconds, kAnimalTrack, true);
  // The game manager keeps the delayed call, not the card, so the call has to test whether the
  // card still exists.
  const Handle<CardController> self = *this;
  KN_GameManager::Require().Delay(delay, [self, duration] {
    if (!self) return;
    if (self->disappearVFX) self->disappearVFX->Play();
    if (auto* key = self->CurrentTrap<KeyJailObject>()) key->HandleOpenJail();
    if (auto* bomb = self->CurrentTrap<BombObject>()) bomb->DestroyTrap();
    GameObject& look = self->character();
    // The upper bound is exclusive, hence the + 1: the drift is a whole number from -3 to 2.
    const auto drift = static_cast<float>(SharedRandom().Range(kDriftMin, kDriftMax + 1));
    // With a delay of 0.4 and a duration of 2, the card is destroyed about 2.9 s after Clear was
    // called.
    TweenJump(look, {look.Position().x + drift, kFallDepth}, kJumpPower, 1, duration).OnComplete(self.Get(), [self] {
      self->CallAfter(kRemoveAfterJump, TimeMode::Scaled, [self] { self->Object().Destroy(); });
    });
  });
}

void CardController::SetSmokeVFX(bool status) {
  if (smokeVFX) smokeVFX->SetActive(status);
  if (trailVFX) trailVFX->SetActive(!status);
}

const std::string& CardController::GetRandPickUpSFX() const {
  // The method returns a reference, so the empty result has to outlive the call.
  static const std::string kNone;
  if (pickUpSFX.empty()) return kNone;
  return pickUpSFX[static_cast<size_t>(SharedRandom().Range(0, static_cast<int>(pickUpSFX.size())))];
}

}  // namespace plumfall
