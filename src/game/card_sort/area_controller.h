#pragma once
// One area of the card-sort board: a row of slots holding a stack of cards, bottom first; and a place where an extra,
// empty area can be added.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/templates.h"
#include "game/card_sort/card_sort_types.h"

namespace plumfall {

class BoxCollider;
class CardController;
class CardSlotController;

namespace Kennelo {
class LevelController;
}

struct SlotInfo {
  Handle<CardController> card;
  Handle<CardSlotController> cardSlot;
};

class AreaController : public Component {
 public:
  void Initialize(Kennelo::LevelController& owner);
  // Counts the cards of each animal in the slots.
  void HandleCardGroup();
  // The stack, from slot 0 up to the first empty slot.
  void SetCardOnArea();

  // The run of equal cards on top, top first. Nothing when the top card is jailed. The run ends above the first
  // card that is jailed or still in its box, so no card is taken from beneath one that stays.
  [[nodiscard]] std::optional<std::vector<Handle<CardController>>> GetValidCards() const;
  // The area is empty, or its top card is of that animal, hidden or not.
  [[nodiscard]] bool isValidSlot(const CardController& compareCard) const;
  [[nodiscard]] bool isEnoughSlot(int cardsLength) const;
  // The first free slot of a stack without gaps.
  [[nodiscard]] int FrSlotIndex() const;
  // -1 when absent.
  [[nodiscard]] int GetIndex(const CardSlotController& cardSlot) const;
  [[nodiscard]] int GetIndex(const CardController& card) const;
  void AddCard2CardInfos(CardController& card, int index);
  void RemoveCardFmCardInfos(int index);
  [[nodiscard]] bool IsCardNull(int index) const;
  // False for an area without slots.
  [[nodiscard]] bool IsAreaClear() const;
  // Dims (0.5) or restores (0) every card that is not among ignoreCard.
  void SetColorCardDeselect(const std::vector<Handle<CardController>>* ignoreCard, float endValue) const;
  // Clears the area when it holds every card of one animal, none of them locked.
  void CheckClearArea();
  void CheckWin();
  // Opens each closed blind box whose slot above is empty.
  void CheckBreakBlindBox();
  [[nodiscard]] CardController* GetLastCard() const;
  void EnableInteract(bool isEnable) const;
  [[nodiscard]] bool HoldsLockedCard() const;
  // The stack as it will stand once those cards have landed on it, bottom first.
  [[nodiscard]] std::vector<const CardController*> StackWith(const std::vector<Handle<CardController>>& arriving) const;
  // The clear check would clear that stack of this area: it holds every card of one animal, and none is locked.
  [[nodiscard]] bool WouldClear(const std::vector<const CardController*>& stack) const;

  std::vector<SlotInfo> slotInfo;
  float cardSpacing = 0;
  bool isLeft = false;
  std::map<std::string, int> cardCount;
  Handle<BoxCollider> boxCollider2D;
  Handle<GameObject> tutorialPosTransform;
  Handle<Kennelo::LevelController> levelController;
  std::vector<Handle<CardController>> cardsOnArea;
  SkeletonData cacheVisual;
};

class NewAreaController : public Component {
 public:
  void Initialize(Kennelo::LevelController& owner);
  // Makes the area, empty, and appends it to the board.
  void CreatArea();

  Template leftAreaPrefab;
  Template rightAreaPrefab;
  bool isLeft = false;
  Handle<Kennelo::LevelController> levelController;
};

}  // namespace plumfall
