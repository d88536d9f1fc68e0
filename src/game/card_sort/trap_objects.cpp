/*
 * Runs the obstacles on the cards, from set-up to the moment they blow up or open. Initialize
 * stores a handle to the owning card, and the later steps check it before they touch the card. A
 * key hands control to its jail when its flight ends, and the jail asks the card's area for a
 * clear check after a short delay. Jail and blind box both set isUnlock on the card's Trap, which
 * is what ends its IsLocked state.
 */
#include "game/card_sort/trap_objects.h"

#include <cmath>

#include "base/format.h"
#include "engine/animation/figure.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/card_controller.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/kn_screens.h"
#include "game/card_sort/level_controller.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

using Kennelo::GameState;

constexpr float kExplodeDelay = 0.2f;
constexpr float kFallSeconds = 3;
constexpr float kTurnSeconds = 2;
constexpr Vec2 kFallTarget{0, -15};
constexpr float kFallPower = 13;
constexpr float kKeyFlightSeconds = 0.7f;
constexpr float kJailClearDelay = 0.15f;
constexpr float kBoxOpenSeconds = 1;

}  // namespace

void TrapObject::Initialize(CardController& owner) { card = owner; }

void TrapObject::DestroyTrap() { Object().Destroy(); }

void BombObject::Initialize(CardController& owner) {
  TrapObject::Initialize(owner);
  currAmount = turnNumber;
  if (amountTxt) amountTxt->text = Format("{}", currAmount);
}

void BombObject::HandleStep() {
  // A move that wins the level must not also set off a bomb, so the count stops here.
  if (*KN_GameManager::CurrentGameState == GameState::WIN) return;
  currAmount -= step;
  // With turnNumber 3 and step 1 the count goes 2, 1, 0, and the third move explodes.
  // RunsOutNextStep is already true at 1.
  if (currAmount < 1) Explode();
  if (amountTxt) amountTxt->text = Format("{}", currAmount);
}

void BombObject::Explode() {
  // The drop of the move that sets it off decided the loss: this plays it out.
  *KN_GameManager::CurrentGameState = GameState::LOSE;
  if (visual) visual->Object().SetActive(false);
  if (amountTxt) amountTxt->Object().SetActive(false);
  if (VFX) VFX->Play();
  if (CardController* owner = card.Get()) {
    owner->SetSmokeVFX(true);
    GameObject& character = owner->character();
    TweenJump(character, kFallTarget, kFallPower, 1, kFallSeconds).SetDelay(kExplodeDelay).SetEase(Ease::OutQuart);
    TweenRotateShortest(character, -180, kTurnSeconds).SetDelay(kExplodeDelay).SetEase(Ease::OutQuart);
    if (KN_LevelManager* levels = KN_LevelManager::Instance()) levels->SetDeadCharacter(owner->cardType);
  }
  // Asked for in the same call, so it does not wait for the delayed fall above.
  ShowScreen<KN_LoseScreen>();
}

Vec2 JailObject::GetKeyHole() const { return keyHole ? keyHole->Position() : Object().Position(); }

void JailObject::HandleOpenJail() {
  CardController* owner = card.Get();
  if (!owner) return;
  // Unlocked before the animation starts, so the card no longer counts as locked when the delayed
  // clear check runs.
  owner->trap().isUnlock = true;
  if (jailAnim) jailAnim->Play("Open");
  // The delayed call holds its own handle to the area and tests it again, because the jail, the
  // card or the area may be gone by then.
  const Handle<AreaController> area = owner->area;
  KN_GameManager::Require().Delay(kJailClearDelay, [area] {
    if (area && area->levelController) area->levelController->RequestClearCheck(*area);
  });
}

void KeyJailObject::HandleOpenJail() {
  JailObject* jail = jailObject.Get();
  if (!jail) return;
  // The key becomes a sibling of its jail before the flight is measured.
  Object().SetParent(jail->Object().Parent());
  GameObject& picture = visual ? visual->Object() : Object();
  Vec2 direction = jail->Object().Position() - picture.Position();
  const float length = std::hypot(direction.x, direction.y);
  // A key lying on its jail has no direction. The zero vector avoids a division by zero and gives
  // angle 0.
  direction = length > 0.00001f ? direction / length : Vec2{};
  // atan2 gives radians and the rotation is in degrees: a jail straight above gives (0, 1), so 90.
  picture.SetRotation(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>);
  const Handle<KeyJailObject> self = *this;
  const Handle<JailObject> target = *jail;
  TweenMove(picture, jail->GetKeyHole(), kKeyFlightSeconds).OnComplete(this, [self, target] {
    if (self->disappearAnim) self->disappearAnim->Play("Vanish");
    if (target) target->HandleOpenJail();
  });
}

void BlindBoxObject::Initialize(CardController& owner) {
  TrapObject::Initialize(owner);
  owner.character().SetActive(false);
}

void BlindBoxObject::BreakBlindBox() {
  CardController* owner = card.Get();
  if (!owner) return;
  owner->trap().isUnlock = true;
  if (visual) {
    const Handle<GameObject> box = Object();
    TweenScale(visual->Object(), 0, kBoxOpenSeconds).SetEase(Ease::OutBack).OnComplete(this, [box] {
      if (box) box->SetActive(false);
    });
    TweenFade(*visual, 0, kBoxOpenSeconds).SetEase(Ease::OutBack);
  }
  // The animal appears as the box starts to shrink, not when it has gone.
  owner->character().SetActive(true);
  if (disappearVFX) disappearVFX->Play();
}

TrapObject* TrapObjectSO::CreatTrap(TrapType type, GameObject& parent) const {
  for (const Entry& entry : trapObjects) {
    if (entry.trapType == type) return Templates::Instantiate<TrapObject>(entry.templatePath, &parent);
  }
  return nullptr;
}

}  // namespace plumfall
