#pragma once
// The card-sort board: its areas and cards, the taps that pick up a run of equal cards and put it down elsewhere, and
// the clear and win checks. While a card-sort level is played it is the game manager's mode.

#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/card_sort/kn_tutorial.h"
#include "game/flow/game_mode.h"
#include "game/play/adventure/ui_ad_win_screen.h"

namespace plumfall {

class AreaController;
class BlindBoxObject;
class BombObject;
class CardController;
class JailObject;
class KeyJailObject;
class KN_LevelManager;
class NewAreaController;
class SpriteRenderer;

namespace Kennelo {

class LevelController : public GameMode {
 public:
  static constexpr float kLiftStagger = 0.1f;
  static constexpr float kDim = 0.5f;
  static constexpr float kRayLength = 20;

  // The board is set up through Initialize(levelManager) instead.
  void Initialize() override {}
  void LoadLevel() override {}
  // Leaving a won board before its screen has paid: the player gets what the win gave.
  void Clear() override;

  void Initialize(KN_LevelManager& manager);
  void OnSelectCards(const std::vector<Handle<CardController>>& cards) const;
  void OnDeselectCards(const std::vector<Handle<CardController>>& cards) const;
  // The run arrives reversed: the source's top card lands lowest. onComplete runs once the last card has landed.
  void OnMovingCards(const std::vector<Handle<CardController>>& fromCards, AreaController& target, Action onComplete);
  void GetAllAreas(const std::function<void(AreaController&)>& action) const;
  template <class T>
  [[nodiscard]] T* GetObject() const {
    GameObject* parent = raycast.collider ? raycast.collider->Object().Parent() : nullptr;
    return parent ? parent->Get<T>() : nullptr;
  }
  [[nodiscard]] PairingTutorial GetPairingTutorial(int index) const;
  void UpdateCardGroup(const AreaController& area);

  // The clear check of an area whose jail has opened. During a move it waits for the move's end, and while a curtain
  // comes down for a replay or the menu, for the curtain to lift; a selection lifted from that area is put back first.
  void RequestClearCheck(AreaController& area);
  // From the drop to the start of the after-move routine.
  [[nodiscard]] bool IsMoving() const { return isMoveUnderWay_; }

  // The first decision of the board holds. A win raises the level and holds what it gives in the same frame, so a quit
  // or a kill before its screen keeps it, paid once.
  void DecideWin();
  // What the win gave, for its screen; nothing before a win.
  [[nodiscard]] const UIADWinScreen::Reward& HeldWin() const { return heldWin_; }
  // The bomb's card is still on the board: one that has cleared counts down no more.
  [[nodiscard]] bool IsInPlay(const BombObject& bomb) const;

  RaycastHit raycast;
  bool isPressed = false;
  std::vector<Handle<CardController>> validCards;
  std::vector<Handle<AreaController>> allAreas;
  Handle<AreaController> fromArea;
  Handle<AreaController> toArea;
  std::map<std::string, int> allCardCount;
  std::vector<std::string> info;
  std::vector<Handle<CardController>> allCard;
  Handle<KN_LevelManager> levelManager;
  std::vector<std::string> spriteType;
  Handle<SpriteRenderer> farthestLand;
  bool isResizeCamera = true;
  bool isShowTutorial = false;
  std::vector<PairingTutorial> pairingTutorial;
  int stepTutorial = 0;
  std::vector<Handle<BombObject>> bombTraps;
  std::vector<Handle<JailObject>> jailTraps;
  std::vector<Handle<KeyJailObject>> keyJails;
  std::vector<Handle<BlindBoxObject>> blindBoxes;
  std::vector<Handle<NewAreaController>> newAreas;

 private:
  void OnUpdate() override;
  [[nodiscard]] AreaController* TappedArea();
  void OnFirstTap(AreaController& tapped);
  void OnSecondTap(AreaController& tapped);
  void CancelSelection();
  void AfterMove();
  void RunPendingClearChecks();
  void SetAllColliders(bool enabled) const;
  void RestoreColours() const;
  // How the move that has just been dropped ends, known at the drop: its bombs count down before its target's clear
  // check, and only its target can clear when it lands.
  [[nodiscard]] LevelOutcome OutcomeOfMove(const std::vector<Handle<CardController>>& run,
                                           const AreaController& target) const;
  [[nodiscard]] bool TakesTaps() const;

  std::vector<Handle<AreaController>> pendingClearChecks_;
  // Its own flag, as a tap that reaches a shelf during the move sets isPressed.
  bool isMoveUnderWay_ = false;
  UIADWinScreen::Reward heldWin_;
};

}  // namespace Kennelo

// A board object that shows a picture.
class ObjectLand : public Component {
 public:
  void SetSpriteType(const std::string& picture);
  [[nodiscard]] SpriteRenderer* spriteRenderer() const { return spriteRenderer_.Get(); }

  bool isPivotCenter = true;

 private:
  Handle<SpriteRenderer> spriteRenderer_;
};

}  // namespace plumfall
