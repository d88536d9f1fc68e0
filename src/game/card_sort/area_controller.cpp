/*
 * Keeps the cards of an area in slotInfo and decides which may be taken, which may land and when
 * the area clears. AddCard2CardInfos and RemoveCardFmCardInfos change slotInfo alone; cardsOnArea
 * and cardCount are copies that stay as they were until rebuilt, so SetCardOnArea has to run after
 * a move before GetValidCards or CheckClearArea can judge the new stack. A clear also takes its
 * cards off the board's shared list, and emptying that list leads to the win. NewAreaController
 * adds a further area to the same board.
 */
#include "game/card_sort/area_controller.h"

#include <algorithm>

#include "core/scene/animation_handle.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/card_sort/card_controller.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/kn_screens.h"
#include "game/card_sort/level_controller.h"
#include "game/card_sort/trap_objects.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kClearStagger = 0.2f;
constexpr float kClearSeconds = 2;

bool Contains(const std::vector<Handle<CardController>>& cards, const CardController& card) {
  return std::ranges::any_of(cards, [&card](const Handle<CardController>& held) { return held.Get() == &card; });
}

// Every card of the stack is of one animal, and the board holds no other card of it.
bool HoldsWholeAnimal(const std::vector<const CardController*>& stack, const std::map<std::string, int>& counts) {
  if (stack.empty()) return false;
  const CardType animal = stack.front()->cardType;
  const auto total = counts.find(std::string(CardTypeName(animal)));
  // Size alone is not enough: if the board has 4 dogs, a stack of 3 dogs and a cat passes here and
  // is turned down by the test below.
  if (total == counts.end() || total->second != static_cast<int>(stack.size())) return false;
  return std::ranges::all_of(stack, [animal](const CardController* card) { return card->cardType == animal; });
}

}  // namespace

void AreaController::Initialize(Kennelo::LevelController& owner) {
  levelController = owner;
  for (SlotInfo& slot : slotInfo) {
    if (slot.cardSlot) slot.cardSlot->Initialize(*this);
    if (slot.card) slot.card->Initialize(*this);
  }
  HandleCardGroup();
  SetCardOnArea();
}

void AreaController::HandleCardGroup() {
  cardCount.clear();
  for (const SlotInfo& slot : slotInfo) {
    if (slot.card) ++cardCount[std::string(CardTypeName(slot.card->cardType))];
  }
}

void AreaController::SetCardOnArea() {
  cardsOnArea.clear();
  for (const SlotInfo& slot : slotInfo) {
    if (!slot.card) break;
    cardsOnArea.push_back(slot.card);
  }
}

// The two empty results differ: an empty list means that there is no card to take, nullopt that a
// jail holds the top one.
std::optional<std::vector<Handle<CardController>>> AreaController::GetValidCards() const {
  if (cardsOnArea.empty()) return std::vector<Handle<CardController>>();
  const CardController& top = *cardsOnArea.back();
  if (top.trap().trapType == TrapType::JAIL && !top.trap().isUnlock) return std::nullopt;

  std::vector<Handle<CardController>> run{cardsOnArea.back()};
  // Starts one below the top card, which is already in the run. A stack of cat, dog, dog from the
  // bottom gives the two dogs, and the cat ends the run.
  for (auto card = cardsOnArea.rbegin() + 1; card != cardsOnArea.rend(); ++card) {
    if (!*card || (*card)->cardType != top.cardType) break;
    // Taking the cards beneath a locked one would leave a gap under a card that stays.
    if ((*card)->trap().IsLocked()) break;
    run.push_back(*card);
  }
  return run;
}

bool AreaController::isValidSlot(const CardController& compareCard) const {
  // Slot 0 stands for the whole area, which relies on stacks being filled from the bottom.
  if (IsCardNull(0)) return true;
  const CardController* top = GetLastCard();
  return top && top->cardType == compareCard.cardType;
}

// A card in flight holds no slot: MovingToSlot frees the old one at once and Arrive fills the new
// one on landing, so a slot being flown to still counts as free.
bool AreaController::isEnoughSlot(int cardsLength) const {
  return std::ranges::count_if(slotInfo, [](const SlotInfo& slot) { return !slot.card; }) >= cardsLength;
}

int AreaController::FrSlotIndex() const {
  // The number of cards equals the first free index: 4 slots with 1 free give 3. A full area gives
  // 4, which is past the last slot.
  return static_cast<int>(slotInfo.size()) -
         static_cast<int>(std::ranges::count_if(slotInfo, [](const SlotInfo& slot) { return !slot.card; }));
}

int AreaController::GetIndex(const CardSlotController& cardSlot) const {
  for (size_t i = 0; i < slotInfo.size(); ++i) {
    if (slotInfo[i].cardSlot.Get() == &cardSlot) return static_cast<int>(i);
  }
  return -1;
}

int AreaController::GetIndex(const CardController& card) const {
  for (size_t i = 0; i < slotInfo.size(); ++i) {
    if (slotInfo[i].card.Get() == &card) return static_cast<int>(i);
  }
  return -1;
}

// An index outside the slots makes at() throw, so a -1 from GetIndex must be ruled out before the
// call.
void AreaController::AddCard2CardInfos(CardController& card, int index) { slotInfo.at(index).card = card; }

void AreaController::RemoveCardFmCardInfos(int index) { slotInfo.at(index).card = nullptr; }

bool AreaController::IsCardNull(int index) const {
  // Indices outside the slots count as empty, which is why IsAreaClear has to rule out an area
  // without slots itself.
  return index < 0 || static_cast<size_t>(index) >= slotInfo.size() || !slotInfo[index].card;
}

bool AreaController::IsAreaClear() const { return !slotInfo.empty() && IsCardNull(0); }

void AreaController::SetColorCardDeselect(const std::vector<Handle<CardController>>* ignoreCard, float endValue) const {
  if (!ignoreCard) return;
  for (const SlotInfo& slot : slotInfo) {
    if (slot.card && !Contains(*ignoreCard, *slot.card)) slot.card->animationHandle->SetValueColor(endValue);
  }
}

bool AreaController::HoldsLockedCard() const {
  return std::ranges::any_of(slotInfo, [](const SlotInfo& slot) { return slot.card && slot.card->trap().IsLocked(); });
}

std::vector<const CardController*> AreaController::StackWith(
    const std::vector<Handle<CardController>>& arriving) const {
  // Read from the slots rather than from cardsOnArea, so the answer does not depend on when
  // SetCardOnArea last ran.
  std::vector<const CardController*> stack;
  for (const SlotInfo& slot : slotInfo) {
    if (!slot.card) break;
    stack.push_back(slot.card.Get());
  }
  for (const Handle<CardController>& card : arriving) {
    if (card) stack.push_back(card.Get());
  }
  return stack;
}

bool AreaController::WouldClear(const std::vector<const CardController*>& stack) const {
  const Kennelo::LevelController* board = levelController.Get();
  if (!board || !HoldsWholeAnimal(stack, board->allCardCount) || HoldsLockedCard()) return false;
  // The arriving cards are not in the slots yet, so HoldsLockedCard has not looked at them.
  return std::ranges::none_of(stack, [](const CardController* card) { return card->trap().IsLocked(); });
}

void AreaController::CheckClearArea() {
  if (*KN_GameManager::CurrentGameState == Kennelo::GameState::LOSE || cardsOnArea.empty()) return;
  Kennelo::LevelController* board = levelController.Get();
  if (!board) return;
  std::vector<const CardController*> stack;
  for (const Handle<CardController>& card : cardsOnArea) stack.push_back(card.Get());
  if (!HoldsWholeAnimal(stack, board->allCardCount)) return;
  // Saved while the slot is still filled, as CheckWin needs the animal after the loop below has
  // emptied the area.
  if (slotInfo.at(0).card) cacheVisual = slotInfo[0].card->cardType;
  // A lock only puts the clear off; the check has to run again once it is open.
  if (HoldsLockedCard()) return;

  for (size_t i = 0; i < slotInfo.size(); ++i) {
    CardController* card = slotInfo[i].card.Get();
    if (!card) continue;
    // The slot number sets the delay, so slots 0 to 3 start to leave at 0, 0.2, 0.4 and 0.6 s, the
    // bottom card first.
    card->Clear(static_cast<float>(i) * kClearStagger, kClearSeconds);
    // The board and the slot let go of the card at once, while its object lives on until its jump
    // is over. CheckWin can therefore decide without waiting for the animation.
    std::erase(board->allCard, Handle<CardController>(*card));
    slotInfo[i].card = nullptr;
  }
  cardsOnArea.clear();
  CheckWin();
}

void AreaController::CheckWin() {
  Kennelo::LevelController* board = levelController.Get();
  // The list covers the whole board, so clearing one area wins only if no card is left in the
  // others.
  if (!board || !board->allCard.empty()) return;
  // A move's win was decided at its drop; a clear that a jail's opening set off is decided here.
  board->DecideWin();
  KN_LevelManager& levels = *board->levelManager;
  // The character and the state are both set before Win, so whatever it starts finds them in
  // place.
  levels.SetWinCharacter(cacheVisual);
  *KN_GameManager::CurrentGameState = Kennelo::GameState::WIN;
  levels.Win(*board);
  if (const UIManager* ui = UIManager::Instance()) {
    if (const Handle<KN_InGameUI> screen = ui->GetScreenActive<KN_InGameUI>(); screen && screen->fxWin) {
      screen->fxWin->Play();
    }
  }
}

void AreaController::CheckBreakBlindBox() {
  // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an area
  // without slots.
  for (size_t i = 0; i + 1 < slotInfo.size(); ++i) {
    CardController* card = slotInfo[i].card.Get();
    if (!card || slotInfo[i + 1].card) continue;
    auto* box = card->CurrentTrap<BlindBoxObject>();
    if (box && !card->trap().isUnlock) box->BreakBlindBox();
  }
}

// Searches downwards and passes over gaps, whereas cardsOnArea ends at the first one; the two
// agree only for a stack without gaps.
CardController* AreaController::GetLastCard() const {
  for (auto slot = slotInfo.rbegin(); slot != slotInfo.rend(); ++slot) {
    if (slot->card) return slot->card.Get();
  }
  return nullptr;
}

void AreaController::EnableInteract(bool isEnable) const {
  if (boxCollider2D) boxCollider2D->SetEnabled(isEnable);
}

void NewAreaController::Initialize(Kennelo::LevelController& owner) { levelController = owner; }

void NewAreaController::CreatArea() {
  Kennelo::LevelController* board = levelController.Get();
  const Template& build = isLeft ? leftAreaPrefab : rightAreaPrefab;
  if (!board || !build) return;
  // The place's own picture gives way to the area.
  for (GameObject* child : Object().Children()) child->SetActive(false);
  // The new area becomes a child of this object, so it must be made after the loop above, which
  // would otherwise hide it too.
  auto& area = Instantiate<AreaController>(build, &Object(), "area");
  area.Object().SetLocalPosition({});
  area.Initialize(*board);
  board->allAreas.emplace_back(area);
}

}  // namespace plumfall
