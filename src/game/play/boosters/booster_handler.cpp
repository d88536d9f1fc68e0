/*
 * Carries out boosters on the board. Use sets boosterUsing_, and the finish or cancel notice,
 * heard between Begin and End, clears it again. Boosters that need a target wait for a press in
 * Step, while a clear and a shake run as routines. Those check boosterUsing_ after waiting,
 * because Settle may have closed the use in the meantime, and a second finish would charge twice.
 */
#include "game/play/boosters/booster_handler.h"

#include "core/audio/audio_manager.h"
#include "core/events/observer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "game/data/wallet.h"
#include "game/play/boosters/booster_kinds.h"
#include "game/play/boosters/wall_shake.h"
#include "game/play/merge/dropper.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/merge_effects.h"
#include "game/play/screens/play_screen.h"
#include "game/ui/popups/ui_notify_popup.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr DevozType kLargestCleared = DevozType::Size2;
constexpr float kClearSecondsApart = 0.1f;

// Looks through whatever else lies under the pointer.
Devoz* FruitUnderPointer() {
  for (const Collider* collider : Physics::OverlapPointAll(ScreenToWorld(Input::PointerPosition()))) {
    if (auto* fruit = collider->Object().Get<Devoz>()) return fruit;
  }
  return nullptr;
}

// The bar charges one for every finished use.
void Refund(EBoosterType type) { Wallet::AddBooster(type, 1, "Refund_booster"); }

}  // namespace

// Call it before any booster is used: the bomb and the shake both go through screen_, and without
// the observers nothing here clears boosterUsing_.
void BoosterHandler::Begin(PlayScreen& screen) {
  screen_ = screen;
  boosterUsing_.reset();
  Observer::AddObserver(notice::kStartBooster, this, &BoosterHandler::OnStartUseBooster);
  Observer::AddObserver(notice::kFinishBooster, this, &BoosterHandler::OnFinishBooster);
  Observer::AddObserver(notice::kCancelBooster, this, &BoosterHandler::CancerBooster);
}

void BoosterHandler::End() {
  StopAllRoutines();
  Observer::RemoveObserver(notice::kStartBooster, this, &BoosterHandler::OnStartUseBooster);
  Observer::RemoveObserver(notice::kFinishBooster, this, &BoosterHandler::OnFinishBooster);
  Observer::RemoveObserver(notice::kCancelBooster, this, &BoosterHandler::CancerBooster);
}

bool BoosterHandler::IsShaking() const { return wallShake->IsShaking(); }

bool BoosterHandler::IsAtWork() const { return boosterUsing_ && !NeedsTarget(*boosterUsing_); }

void BoosterHandler::OnStartUseBooster(NoticeValue data) {
  if (const auto type = data.As<EBoosterType>()) Use(*type);
}

void BoosterHandler::Settle() {
  if (!boosterUsing_) return;
  const EBoosterType type = *boosterUsing_;
  if (NeedsTarget(type)) return Observer::Notify(notice::kCancelBooster, type);
  Finish(type);
}

// boosterUsing_ is set before the routine starts, because ClearFruitsRoutine stops after its first
// wait if it finds anything but CLEAR there.
void BoosterHandler::Use(EBoosterType type) {
  boosterUsing_ = type;
  OnStarted.Emit(type);
  if (type == EBoosterType::CLEAR) StartRoutine(ClearFruitsRoutine());
  if (type == EBoosterType::SHAKE) StartRoutine(BoosterShake());
  if (NeedsTarget(type)) board->EnableHighLight(true);
}

void BoosterHandler::CancerBooster(NoticeValue) {
  board->EnableHighLight(false);
  boosterUsing_.reset();
  OnCancelled();
}

void BoosterHandler::Finish(EBoosterType type) { Observer::Notify(notice::kFinishBooster, type); }

void BoosterHandler::OnFinishBooster(NoticeValue) {
  // Cleared before the signal, so that a listener to OnFinished finds no booster in use.
  boosterUsing_.reset();
  OnFinished.Emit();
}

void BoosterHandler::Step() {
  if (!boosterUsing_ || !NeedsTarget(*boosterUsing_) || !Input::PointerDown()) return;
  Devoz* fruit = FruitUnderPointer();
  // A press that misses every fruit leaves the booster armed for another try.
  if (!fruit) return;
  board->EnableHighLight(false);
  OnPicked(*boosterUsing_, *fruit);
}

void BoosterHandler::OnPicked(EBoosterType type, Devoz& fruit) {
  if (type == EBoosterType::BOMB) Bomb(fruit);
  if (type == EBoosterType::EVOLUTION) Evolve(fruit);
}

// The fruit leaves the board's keeping at once, but its object stays until the bomb lands.
void BoosterHandler::Bomb(Devoz& fruit) {
  board->RemoveDevoz(fruit);
  PlaySound("bomb");
  // Type and position are copied because the fruit may be gone when the bomb arrives. The handle
  // then tells whether there is still something to destroy.
  screen_->BombVisual(fruit.position(), Guarded([this, target = Handle<Devoz>(fruit), type = fruit.devozType,
                                                 position = fruit.position()] {
                        Explode(type, position);
                        // A merge may have taken it during the flight, and then disposes of it.
                        if (target && !target->hasCollided) target->Object().Destroy();
                      }));
  // The use is charged at the throw and does not wait for the flight.
  Finish(EBoosterType::BOMB);
}

void BoosterHandler::Explode(DevozType type, Vec2 position) {
  board->PlayMergeEffect(type, position);
  // Small fruits still get a blast of full size: a scale of 0.6 gives 1, and 1.8 stays 1.8.
  PlayEffect(fxBombTemplate, board->itemContainer.Get(), position, std::max(1.0f, board->GetDevozTypeScale(type)));
}

void BoosterHandler::Evolve(Devoz& fruit) {
  // The largest fruit has no next size. Finish still has to run to end the use, and as it costs
  // one booster, the refund makes up for it.
  if (fruit.devozType == DevozType::Size11) {
    Refund(EBoosterType::EVOLUTION);
    Finish(EBoosterType::EVOLUTION);
    return ShowPopup<UiNotifyPopup>()->SetContent(Localised("cant_evolve_x", Localised("fruit_11")));
  }
  // Adding one relies on the sizes being consecutive in the enum, so that Size3 becomes Size4.
  const auto grown = static_cast<DevozType>(static_cast<int>(fruit.devozType) + 1);
  // Read before DestroyDevoz, after which the fruit must not be touched.
  const Vec2 position = fruit.position();
  board->DestroyDevoz(fruit);
  board->PlaceDevoz(grown, position, true);
  PlaySound("Levelup");
  OnEvolved.Emit(grown, position);
  board->PlayMergeEffect(grown, position).SetLocalScale(1);
  Finish(EBoosterType::EVOLUTION);
}

Routine BoosterHandler::ClearFruitsRoutine() {
  bool clearedAny = false;
  // The list is taken once and holds handles, since fruits can disappear during the waits between
  // pops.
  const std::vector<Handle<Devoz>> fruits = board->LeftToRight();
  for (const Handle<Devoz>& fruit : fruits) {
    // The empty handle is tested first, as the other tests look into the fruit. Larger fruits,
    // those in ice and those already taken by a merge are passed over.
    if (!fruit || fruit->devozType > kLargestCleared || fruit->inIce || fruit->hasCollided) continue;
    clearedAny = true;
    board->Pop(*fruit);
    co_await WaitSeconds(kClearSecondsApart);
    // Settled, and charged, when the attempt was decided.
    if (boosterUsing_ != EBoosterType::CLEAR) co_return;
  }
  // One booster pays for the whole clear, however many fruits it popped.
  if (clearedAny) {
    Finish(EBoosterType::CLEAR);
    co_return;
  }
  OnNothingToClear();
  ShowPopup<UiNotifyPopup>();
}

void BoosterHandler::OnNothingToClear() {
  Refund(EBoosterType::CLEAR);
  Finish(EBoosterType::CLEAR);
}

Routine BoosterHandler::BoosterShake() {
  dropper->SetVisible(false);
  screen_->SetVisible(false);
  co_await wallShake->ShakeWall();
  // Both come back even if Settle has closed the use during the shake.
  dropper->SetVisible(true);
  screen_->SetVisible(true);
  // Unless the decision of the attempt has charged it already.
  if (boosterUsing_ == EBoosterType::SHAKE) Finish(EBoosterType::SHAKE);
}

}  // namespace plumfall
