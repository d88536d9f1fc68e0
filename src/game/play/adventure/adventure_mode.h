#pragma once
// The numbered levels: the merge loop on a board that a level lays out, under its limits and against its goals.
// One object serves one attempt. The level editor borrows its board.

#include "engine/assets/sprite.h"
#include "game/play/adventure/level_limits.h"
#include "game/play/adventure/ui_ad_win_screen.h"
#include "game/play/merge/merge_mode.h"

namespace plumfall {

class ChainMission;
class PopupUI;
class LevelIntro;
class MissionTracker;
class UILevelModeScreen;

class AdventureMode final : public MergeMode {
 public:
  // Raised by LoadLevel in place of play while the edit flag is set: show the editor on this empty board.
  static inline AppStatic<Signal<AdventureMode&>> openEditor;

  // The one that GameManager is running, or null.
  [[nodiscard]] static AdventureMode* Current();
  // Empty for a type without a definition.
  [[nodiscard]] static Sprite GetDevozTypeSprite(DevozType type);
  // Whether the pointer is on the interface rather than on the board.
  [[nodiscard]] static bool IsPointerOverUIObject();

  void Initialize() override;
  void LoadLevel() override;
  void Clear() override;
  void OnRevealed() override;
  // A new attempt on the same object, without a transition.
  void RestartLevel();

  // Credits the goals that ask for this, earned at that point of the world. A fruit's id is ItemIdOf its type.
  void CheckMission(int id, ItemType itemType, int amount, Vec2 position);

  // The moves and seconds that are left, and the score to be reached.
  [[nodiscard]] const LevelLimits& Limits() const { return limits_; }
  // Won, lost, or waiting for the answer to an offer.
  [[nodiscard]] bool isFinished() const { return isEnded; }
  // From 0 to 1: the mean of what each goal, and the score target, has reached.
  [[nodiscard]] float ShareOfGoalsReached() const;
  // Absent without a chain, and from two seconds after it is opened.
  [[nodiscard]] Handle<ChainMission> Chain() const { return chain_; }
  [[nodiscard]] Handle<UILevelModeScreen> levelModeScreen() const { return screen_; }

  Handle<MissionTracker> missions;
  Handle<LevelIntro> intro;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void CollisionBetweenFruitsCallback(Devoz& sender, Devoz& otherfruit) override;
  void OnMerge(const Merge& merge) override;
  void OnMergeLanded(const Merge& merge) override;
  void OnScoreChanged(int oldScore) override;
  void OnLineCrossed() override;
  [[nodiscard]] bool MayFeed() const override { return !IsOutOfMoves(); }

  void SetUpScreen(const LevelData& level);
  void TakeMove();
  void AddTime(float seconds);
  void HandleTimeCount();
  void HoldChainDuringShake();
  void AwaitLastMove();
  Routine AddPointToScoreRoutine(Merge merge, int reached);
  [[nodiscard]] bool IsOutOfMoves() const { return limits_.moves && *limits_.moves <= 0; }

  void IfMissionComplete();
  // In the frame that meets the goals: the level rises and its reward is held, whatever the board is doing.
  void OnMissionComplete();
  // The fruits pop, once the board can be seen, and the win screen follows.
  [[nodiscard]] bool CanShowWin() const;
  void PopForWin();
  void ShowWin();
  void OfferTime();
  void LoseByMoves();
  // The level is won: the continue or the seconds on offer over it sell nothing any more.
  void WithdrawOffers();

  Handle<UILevelModeScreen> screen_;
  Handle<ChainMission> chain_;
  LevelLimits limits_;
  // The time that fills the timer.
  float orginalLevelTimer_ = 0;
  // Since the last move, or the last merge after it.
  float quietSeconds_ = 0;
  bool isChainHeld_ = false;
  // The level is won, and its fruits wait to pop until the board can be seen: after a pause or a shake.
  bool isWinDue_ = false;
  // What the win holds, until the win screen takes it.
  UIADWinScreen::Reward reward_;
  bool isRewardShown_ = false;
  Handle<PopupUI> offer_;
};

}  // namespace plumfall
