#pragma once
// The obstacles that a card may carry: a bomb that counts the moves down, a jail opened by the key of its code, and a
// blind box that hides its animal until the card above it has gone.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/card_sort/card_sort_types.h"

namespace plumfall {

class CardController;
class Figure;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Text;

// A card's obstacle settings, on every card: NONE for a plain one.
class Trap : public Component {
 public:
  TrapType trapType = TrapType::NONE;
  // A bomb's starting count, and how much it drops per move.
  int turnNumber = 0;
  int stepJump = 1;
  // A jail or blind box on the card has opened.
  bool isUnlock = false;
  // Pairs a jail with the keys of the same code.
  int jailCode = 0;

  // A jail or a blind box that is still shut.
  [[nodiscard]] bool IsLocked() const {
    return (trapType == TrapType::JAIL || trapType == TrapType::BLIND_BOX) && !isUnlock;
  }
};

// The same settings as a value.
struct TrapProperties {
  Handle<Trap> trap;
  TrapType trapType = TrapType::NONE;
  int turnNumber = 0;
  int stepJump = 0;
  bool isUnlock = false;
  int jailCode = 0;
};

// The object made for a card's obstacle, a child of the card's object.
class TrapObject : public Component {
 public:
  virtual void Initialize(CardController& owner);
  void DestroyTrap();

  TrapType trapType = TrapType::NONE;
  Handle<SpriteRenderer> visual;
  Handle<CardController> card;
};

class BombObject : public TrapObject {
 public:
  void Initialize(CardController& owner) override;
  // One move has been made, whichever cards it moved.
  void HandleStep();
  // The next step sets it off.
  [[nodiscard]] bool RunsOutNextStep() const { return currAmount - step < 1; }

  Handle<Text> amountTxt;
  int turnNumber = 0;
  int step = 1;
  Handle<ParticleSystem> VFX;
  int currAmount = 0;

 private:
  void Explode();
};

class JailObject : public TrapObject {
 public:
  // Frees the card, and its area checks whether it is complete a moment later.
  void HandleOpenJail();
  [[nodiscard]] Vec2 GetKeyHole() const;

  int jailCode = 0;
  Handle<GameObject> keyHole;
  // Its clip "Open" plays as it opens.
  Handle<Figure> jailAnim;
};

class KeyJailObject : public TrapObject {
 public:
  // Flies to its jail and opens it. A key without a jail stays where it is.
  void HandleOpenJail();
  void SetJail(JailObject& jail) { jailObject = jail; }

  // Its clip "Vanish" plays as it reaches the keyhole.
  Handle<Figure> disappearAnim;
  int jailCode = 0;
  Handle<JailObject> jailObject;
};

class BlindBoxObject : public TrapObject {
 public:
  void Initialize(CardController& owner) override;
  void BreakBlindBox();

  Handle<ParticleSystem> disappearVFX;
};

// The obstacle templates, one per type, by their registered paths.
class TrapObjectSO {
 public:
  struct Entry {
    TrapType trapType = TrapType::NONE;
    std::string templatePath;
  };

  // Made as the parent's child from the first template of that type; null when there is none.
  TrapObject* CreatTrap(TrapType type, GameObject& parent) const;

  std::vector<Entry> trapObjects;
};

}  // namespace plumfall
