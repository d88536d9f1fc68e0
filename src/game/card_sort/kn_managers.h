#pragma once
// The three managers of the card-sort mode, placed in the main scene for the whole run: the mode's state and start,
// the board in play, and the mode's data.

#include "core/singleton.h"
#include "engine/tween/tween.h"
#include "game/card_sort/card_sort_data.h"
#include "game/card_sort/trap_objects.h"
#include "game/play/adventure/ui_ad_win_screen.h"

namespace plumfall {

class Camera;
class GameMode;
class KN_DataManager;
class KN_LevelManager;
class ParticleSystem;
class UIManager;

namespace Kennelo {
class LevelController;
}

// SetUp on the scene's manager, giving the board that it made, or null.
GameMode* StartCardSortLevel(int level);

class KN_GameManager : public Singleton<KN_GameManager> {
 public:
  // PAUSE until the first board is set up.
  static inline AppStatic<Kennelo::GameState, Kennelo::GameState::PAUSE> CurrentGameState;

  // Starts the card-sort board of that level number: its screen, then its board.
  void SetUp(int level);
  // Runs onComplete after that many unscaled seconds, unless it has gone by then. Callers capture handles, since the
  // call outlives any board.
  void Delay(float time, Action onComplete);
  static void SwitchGameState(Kennelo::GameState newState) { *CurrentGameState = newState; }

  Handle<UIManager> uiManager;
  Handle<KN_DataManager> dataManager;
  Handle<KN_LevelManager> levelManager;
};

class KN_DataManager : public Singleton<KN_DataManager> {
 public:
  // The plain preference "kn_current_level", 0 when absent.
  [[nodiscard]] static int Level();
  static void SetLevel(int level);

  LevelContainerSO levelContainer;
  TrapObjectSO trapContainer;
  NewCharUnlockSO newCharContainer;
  CardContainerSO cardContainer;
};

class KN_LevelManager : public Singleton<KN_LevelManager> {
 public:
  static constexpr float kWinScreenDelay = 1.45f;

  void Initialize(int level);
  // Builds the board of that level number (above the last level, of the level that it replays) and shows the
  // number as it is.
  void LoadLevel(int level);
  // The board of the adventure level.
  void LoadLevel();
  // A fresh board of the level last loaded.
  void ReplayLevel();
  // Raises the adventure level and holds what the level gives, in the frame that decides the win. The win screen pays
  // it out; whatever it has not paid is there at the next start.
  [[nodiscard]] UIADWinScreen::Reward WinLevel();
  // Once the winning cards have landed: the fireworks, and the win screen a moment later with what the board holds.
  // The screen comes only while the board is there.
  void Win(Kennelo::LevelController& board);
  void ShowVFX() const;
  // Destroys the board in play, if any.
  void DiscardBoard();

  [[nodiscard]] Kennelo::LevelController* currentLevel() const;
  [[nodiscard]] const SkeletonData& deadCharacter() const { return deadCharacter_; }
  void SetDeadCharacter(SkeletonData data) { deadCharacter_ = data; }
  [[nodiscard]] const SkeletonData& winCharacter() const { return winCharacter_; }
  void SetWinCharacter(SkeletonData data) { winCharacter_ = data; }
  [[nodiscard]] int levelReplay() const { return levelReplay_; }

  Handle<KN_DataManager> dataManager;
  Handle<UIManager> uiManager;
  Handle<ParticleSystem> fireworkVFX;
  int coin = 20;

 private:
  void MakeBoard(int boardLevel, int shownLevel);

  Handle<Kennelo::LevelController> currentLevel_;
  SkeletonData deadCharacter_;
  SkeletonData winCharacter_;
  int levelReplay_ = 0;
};

class KN_CameraController : public Singleton<KN_CameraController> {
 public:
  static constexpr Vec2 kRestPosition{0, 0};

  // Fits the camera so that the target's right edge lies on the screen's right edge.
  void ResizeCamera(const Rect& target);
  void SetCamSize(float size);
  void MoveTo(Vec2 newPos, float duration, float delay, Ease ease, Action onComplete = {});
  void ShakeCamera(float dur, Vec2 stre, int vib, float randness, bool smooth, Action onComplete = {});

  Handle<Camera> mainCamera;
  Tween KillCameraShake;
};

}  // namespace plumfall
