#include "game/card_sort/level_controller.h"

#include <algorithm>

#include "base/format.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/card_controller.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/kn_screens.h"
#include "game/card_sort/trap_objects.h"
#include "game/data/pending_rewards.h"
#include "game/ui/ui_manager.h"

namespace plumfall::Kennelo {
namespace {

bool Contains(const std::vector<Handle<AreaController>>& areas, const AreaController& area) {
  return std::ranges::any_of(areas, [&area](const Handle<AreaController>& held) { return held.Get() == &area; });
}

}  // namespace

void LevelController::Initialize(KN_LevelManager& manager) {
  *KN_GameManager::CurrentGameState = GameState::PLAY;
  levelManager = manager;
  for (const Handle<AreaController>& area : allAreas) {
    area->Initialize(*this);
    UpdateCardGroup(*area);
  }
  for (const Handle<CardController>& card : allCard) {
    TrapObject* trap = card->currentTrap.Get();
    if (!trap) continue;
    switch (card->trap().trapType) {
      case TrapType::BOMB:
        bombTraps.emplace_back(dynamic_cast<BombObject*>(trap));
        break;
      case TrapType::JAIL:
        jailTraps.emplace_back(dynamic_cast<JailObject*>(trap));
        break;
      case TrapType::KEY_JAIL:
        keyJails.emplace_back(dynamic_cast<KeyJailObject*>(trap));
        break;
      case TrapType::BLIND_BOX:
        blindBoxes.emplace_back(dynamic_cast<BlindBoxObject*>(trap));
        break;
      case TrapType::NONE:
        break;
    }
  }
  for (const Handle<JailObject>& jail : jailTraps) {
    for (const Handle<KeyJailObject>& key : keyJails) {
      if (jail && key && key->jailCode == jail->jailCode) key->jailObject = jail;
    }
  }
  for (const auto& [name, count] : allCardCount) info.push_back(Format("{} {}", count, name));
  for (const Handle<NewAreaController>& place : newAreas) place->levelController = *this;
}

void LevelController::UpdateCardGroup(const AreaController& area) {
  for (const auto& [name, count] : area.cardCount) allCardCount[name] += count;
}

void LevelController::GetAllAreas(const std::function<void(AreaController&)>& action) const {
  for (const Handle<AreaController>& area : std::vector(allAreas)) {
    if (area) action(*area);
  }
}

void LevelController::OnUpdate() {
  if (!pendingClearChecks_.empty() && !IsMoving() && !UIManager::IsInTransition()) RunPendingClearChecks();
  if (!Input::PointerDown() || !TakesTaps()) return;
  AreaController* tapped = TappedArea();
  if (!tapped) return;
  isPressed ? OnSecondTap(*tapped) : OnFirstTap(*tapped);
}

bool LevelController::TakesTaps() const {
  // The one gate of a decided board's taps, from the deciding drop, through the flight and under the end screen: the
  // mode's own state turns to WIN or LOSE only as the cards land.
  if (IsDecided()) return false;
  // A popup lies over the board, or a curtain comes down on it: neither is a tap on the cards beneath.
  const UIManager* ui = UIManager::Instance();
  return !(ui && ui->HasPopupShowing()) && !UIManager::IsInTransition();
}

AreaController* LevelController::TappedArea() {
  const Vec2 point = ScreenToWorld(Input::PointerPosition());
  const std::optional<RaycastHit> hit = Physics::Raycast(point, {}, kRayLength, {.layers = LayerBit(kAreaLayer)});
  raycast = hit.value_or(RaycastHit{});
  if (!hit || !hit->collider) return nullptr;
  const GameObject* parent = hit->collider->Object().Parent();
  if (!parent || parent->layer != kAreaLayer) return nullptr;
  return GetObject<AreaController>();
}

void LevelController::OnFirstTap(AreaController& tapped) {
  isPressed = true;
  if (fromArea) return;
  fromArea = tapped;
  validCards.clear();
  toArea = nullptr;
  if (tapped.IsAreaClear()) {
    fromArea = nullptr;
    return;
  }
  std::optional<std::vector<Handle<CardController>>> run = tapped.GetValidCards();
  if (!run || run->empty()) {
    fromArea = nullptr;
    return;
  }
  validCards = std::move(*run);
  OnSelectCards(validCards);
  GetAllAreas([this](AreaController& area) { area.SetColorCardDeselect(&validCards, kDim); });
  if (isShowTutorial) {
    if (KN_Tutorial* tutorial = KN_Tutorial::Instance()) tutorial->TargetToArea(stepTutorial);
  }
}

void LevelController::OnSecondTap(AreaController& tapped) {
  if (toArea) return;
  isPressed = false;
  if (!fromArea) return;
  toArea = tapped;
  const bool refused = &tapped == fromArea.Get() || validCards.empty() || !validCards.front() ||
                       !tapped.isValidSlot(*validCards.front()) ||
                       !tapped.isEnoughSlot(static_cast<int>(validCards.size()));
  if (refused) {
    OnDeselectCards(validCards);
    validCards.clear();
    fromArea = nullptr;
    toArea = nullptr;
  } else {
    const LevelOutcome outcome = OutcomeOfMove(validCards, tapped);
    SetAllColliders(false);
    isMoveUnderWay_ = true;
    OnMovingCards(validCards, tapped, Guarded([this] { AfterMove(); }));
    if (outcome == LevelOutcome::Won) DecideWin();
    // The one decision of a bomb's loss: the bomb goes off as the run lands, and only plays it out.
    if (outcome == LevelOutcome::Lost) Decide(LevelOutcome::Lost);
    if (isShowTutorial) {
      KN_Tutorial* tutorial = KN_Tutorial::Instance();
      if (stepTutorial < static_cast<int>(pairingTutorial.size())) {
        ++stepTutorial;
        const PairingTutorial step = GetPairingTutorial(stepTutorial);
        if (tutorial) {
          tutorial->SetUp(step);
          tutorial->TargetFromArea(stepTutorial);
        }
      } else if (tutorial) {
        tutorial->ClearTut(stepTutorial);
      }
    }
  }
  RestoreColours();
}

void LevelController::RestoreColours() const {
  GetAllAreas([this](AreaController& area) { area.SetColorCardDeselect(&validCards, 0); });
}

void LevelController::CancelSelection() {
  OnDeselectCards(validCards);
  validCards.clear();
  fromArea = nullptr;
  toArea = nullptr;
  isPressed = false;
  RestoreColours();
}

void LevelController::OnSelectCards(const std::vector<Handle<CardController>>& cards) const {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]) cards[i]->OnSelected(static_cast<float>(i) * kLiftStagger);
  }
}

void LevelController::OnDeselectCards(const std::vector<Handle<CardController>>& cards) const {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]) cards[i]->OnDeselected(static_cast<float>(i) * kLiftStagger);
  }
}

void LevelController::OnMovingCards(const std::vector<Handle<CardController>>& fromCards, AreaController& target,
                                    Action onComplete) {
  // Counts the moves that are still under way, however each ends: the board stays locked until the count is done, so
  // a card or slot that is gone must not hold it. The one extra holds the count while the moves start.
  auto underWay = std::make_shared<int>(1);
  const auto moveEnded = [underWay, done = std::make_shared<Action>(std::move(onComplete))] {
    if (--*underWay == 0 && *done) (*done)();
  };
  const int first = target.FrSlotIndex();
  for (size_t i = 0; i < fromCards.size(); ++i) {
    CardController* card = fromCards[i].Get();
    CardSlotController* slot = target.slotInfo.at(first + static_cast<int>(i)).cardSlot.Get();
    if (!card || !slot) continue;
    ++*underWay;
    card->MovingToSlot(*slot, static_cast<float>(i) * kLiftStagger, moveEnded);
  }
  moveEnded();
}

void LevelController::AfterMove() {
  isMoveUnderWay_ = false;
  GetAllAreas([this](AreaController& area) {
    area.SetCardOnArea();
    if (!isShowTutorial) area.EnableInteract(true);
  });
  validCards.clear();
  if (fromArea) fromArea->CheckBreakBlindBox();
  fromArea = nullptr;
  for (const Handle<BombObject>& bomb : std::vector(bombTraps)) {
    if (bomb && IsInPlay(*bomb)) bomb->HandleStep();
  }
  AreaController* target = std::exchange(toArea, nullptr).Get();
  // The player has chosen to replay or to leave: the board that is being left decides nothing more. A move that decided
  // the board at its drop never lands under a curtain, since the buttons that bring one down refuse a decided board.
  if (UIManager::IsInTransition()) {
    if (target) RequestClearCheck(*target);
    return;
  }
  if (target) target->CheckClearArea();
  RunPendingClearChecks();
}

void LevelController::RequestClearCheck(AreaController& area) {
  if (IsMoving() || UIManager::IsInTransition()) {
    if (!Contains(pendingClearChecks_, area)) pendingClearChecks_.emplace_back(area);
    return;
  }
  if (isPressed && fromArea.Get() == &area) CancelSelection();
  area.CheckClearArea();
}

void LevelController::RunPendingClearChecks() {
  for (const Handle<AreaController>& area : std::exchange(pendingClearChecks_, {})) {
    if (area) RequestClearCheck(*area);
  }
}

LevelOutcome LevelController::OutcomeOfMove(const std::vector<Handle<CardController>>& run,
                                            const AreaController& target) const {
  const auto runsOut = [this](const Handle<BombObject>& bomb) {
    return bomb && IsInPlay(*bomb) && bomb->RunsOutNextStep();
  };
  if (std::ranges::any_of(bombTraps, runsOut)) return LevelOutcome::Lost;
  const std::vector<const CardController*> stack = target.StackWith(run);
  // The board is won when every card left on it stands in the stack that clears.
  if (!target.WouldClear(stack) || stack.size() != allCard.size()) return LevelOutcome::Open;
  return LevelOutcome::Won;
}

void LevelController::DecideWin() {
  if (!Decide(LevelOutcome::Won)) return;
  if (levelManager) heldWin_ = levelManager->WinLevel();
}

void LevelController::Clear() {
  // Crediting is once only, so what the win screen has paid already stays paid.
  PendingRewards::Credit(std::exchange(heldWin_.heldHammers, PendingRewardId::None));
  PendingRewards::Credit(std::exchange(heldWin_.heldCoins, PendingRewardId::None));
}

bool LevelController::IsInPlay(const BombObject& bomb) const {
  const CardController* card = bomb.card.Get();
  return card &&
         std::ranges::any_of(allCard, [card](const Handle<CardController>& held) { return held.Get() == card; });
}

PairingTutorial LevelController::GetPairingTutorial(int index) const {
  for (const PairingTutorial& entry : pairingTutorial) {
    if (entry.fromArea && entry.fromArea->indexTutorial == index) return entry;
  }
  return {};
}

void LevelController::SetAllColliders(bool enabled) const {
  GetAllAreas([enabled](AreaController& area) { area.EnableInteract(enabled); });
}

}  // namespace plumfall::Kennelo

namespace plumfall {

void ObjectLand::SetSpriteType(const std::string& picture) {
  spriteRenderer_ = Object().Get<SpriteRenderer>();
  if (spriteRenderer_) spriteRenderer_->sprite = Sprite(picture);
}

}  // namespace plumfall
