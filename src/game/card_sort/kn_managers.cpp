/*
 * Starts card-sort levels, swaps the board in play and moves the camera. StartCardSortLevel goes
 * through KN_GameManager::SetUp, which shows the in-play screen and then has KN_LevelManager load
 * a board. Loading and replaying both end in MakeBoard, which replaces the old board, makes the
 * new one the game's current mode and updates the screen. Handles are used throughout, because
 * boards, screens and cameras can disappear while a delayed call or a tween is still waiting.
 */
#include "game/card_sort/kn_managers.h"
#include "engine/render/sprite_renderer.h"
#include "game/card_sort/card_controller.h"

#include <cmath>

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/card_sort/kn_screens.h"
#include "game/card_sort/level_controller.h"
#include "game/data/data_level_extractor.h"
#include "game/data/data_manager.h"
#include "game/data/preference.h"
#include "game/flow/game_manager.h"
#include "game/play/adventure/ui_ad_win_screen.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr Preference<int> kCardSortLevel{"kn_current_level"};

// Fills the caller's handle on first use and again if the manager it held has gone. The result can
// still be null, so callers test it.
UIManager* Interface(Handle<UIManager>& held) {
  if (!held) held = UIManager::Instance();
  return held.Get();
}

}  // namespace

GameMode* StartCardSortLevel(int level) {
  KN_GameManager& game = KN_GameManager::Require();
  game.SetUp(level);
  return game.levelManager ? game.levelManager->currentLevel() : nullptr;
}

void KN_GameManager::SetUp(int level) {
  if (UIManager* ui = Interface(uiManager)) {
    ui->Initialize();
    // The screen must be up before the level manager runs: MakeBoard writes the level number and
    // sets the extra-area button on the active KN_InGameUI, and skips both if there is none.
    ui->ShowScreen<KN_InGameUI>();
  }
  if (!levelManager) levelManager = KN_LevelManager::Instance();
  if (levelManager) levelManager->Initialize(level);
}

void KN_GameManager::Delay(float time, Action onComplete) {
  CallAfter(time, TimeMode::Unscaled, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

int KN_DataManager::Level() { return kCardSortLevel.Get(); }

void KN_DataManager::SetLevel(int level) { kCardSortLevel.Set(level); }

Kennelo::LevelController* KN_LevelManager::currentLevel() const { return currentLevel_.Get(); }

void KN_LevelManager::Initialize(int level) {
  if (!dataManager) dataManager = KN_DataManager::Instance();
  Interface(uiManager);
  LoadLevel(level);
}

void KN_LevelManager::LoadLevel(int level) {
  levelReplay_ = DataManager::Level();
  MakeBoard(DataLevelExtractor::ConvertLevel(level), level);
}

void KN_LevelManager::LoadLevel() { LoadLevel(DataManager::Level()); }

void KN_LevelManager::ReplayLevel() { MakeBoard(DataLevelExtractor::ConvertLevel(levelReplay_), levelReplay_); }

void KN_LevelManager::DiscardBoard() {
  Kennelo::LevelController* board = currentLevel_.Get();
  if (!board) return;
  // Let go of the old board's guide at once, so that the new board's guide is the one found.
  if (KN_Tutorial* guide = board->Object().GetInChildren<KN_Tutorial>(Inactive::Include)) guide->Destroy();
  // Hidden before it is destroyed; with the handle cleared as well, currentLevel() gives null from
  // here until a new board exists.
  board->Object().SetActive(false);
  board->Object().Destroy();
  currentLevel_ = nullptr;
}

// Looks up the path before touching the old board, so an unknown level changes nothing. boardLevel
// picks the board; shownLevel is what the player reads, and the two differ once levels repeat.
void KN_LevelManager::MakeBoard(int boardLevel, int shownLevel) {
  const std::optional<std::string> path = dataManager ? dataManager->levelContainer.GetLevel(boardLevel) : std::nullopt;
  // The board in play stays: a number typed into the developer's field may name no board.
  if (!path) return LogWarning("Level {} has no card-sort board", boardLevel);
  DiscardBoard();
  GameManager* game = GameManager::Instance();
  currentLevel_ = Templates::Instantiate<Kennelo::LevelController>(*path, game ? &game->Object() : nullptr);
  if (!currentLevel_) return;
  // Set before Initialize, so that code which asks the game for its mode during the board's start
  // already finds the new board.
  if (game) game->currentMode = currentLevel_.Get();
  currentLevel_->Initialize(*this);
  if (UIManager* ui = Interface(uiManager)) {
    if (const Handle<KN_InGameUI> screen = ui->GetScreenActive<KN_InGameUI>()) {
      screen->UpdateInfoLevel(shownLevel);
      // A board without places for extra areas has no use for the button.
      screen->addAnAreaBtn->Object().SetActive(!currentLevel_->newAreas.empty());
    }
  }
}

UIADWinScreen::Reward KN_LevelManager::WinLevel() { return UIADWinScreen::WinLevel(coin); }

void KN_LevelManager::Win(Kennelo::LevelController& board) {
  ShowVFX();
  // The board may be replaced during the 1.45 seconds of waiting, so the call keeps a handle and
  // tests it.
  const Handle<Kennelo::LevelController> won = board;
  DelayedCall(&board, kWinScreenDelay, TimeMode::Unscaled, [won] {
    if (won) ShowScreen<UIADWinScreen>()->SetupReward(won->HeldWin());
  });
}

void KN_LevelManager::ShowVFX() const {
  if (fireworkVFX) fireworkVFX->Play();
}

void KN_CameraController::ResizeCamera(const Rect& target) {
  Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
  if (!camera) return;
  const float right = target.max.x;
  const Vec2 viewport = WorldToScreen({right, target.Center().y});
  if (viewport.x == 0) return;
  const Rect visible = VisibleRect(Space::World);
  const float aspect = visible.Width() / visible.Height();
  // An orthographic size is half the visible height. The distance from the camera to the right
  // edge is half the wanted width, and dividing by the aspect gives that half height: 4.5 at an
  // aspect of 0.5625 gives 8.
  camera->SetOrthographicSize(std::abs((camera->Object().Position().x - right) / aspect));
}

void KN_CameraController::SetCamSize(float size) {
  // The assigned camera comes first, then the scene's main one; with neither, the call does
  // nothing. The other camera methods choose in the same way.
  if (Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main()) camera->SetOrthographicSize(size);
}

void KN_CameraController::MoveTo(Vec2 newPos, float duration, float delay, Ease ease, Action onComplete) {
  Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
  if (!camera) return;
  TweenMove(camera->Object(), newPos, duration).SetDelay(delay).SetEase(ease).OnComplete(this, [onComplete] {
    if (onComplete) onComplete();
  });
}

void KN_CameraController::ShakeCamera(float dur, Vec2 stre, int vib, float randness, bool smooth, Action onComplete) {
  Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
  if (!camera) return;
  GameObject& view = camera->Object();
  // A running shake is stopped and its offset undone first, or the new shake would start from
  // wherever the old one had pushed the camera.
  if (KillCameraShake.IsActive()) {
    KillCameraShake.Kill();
    view.SetLocalPosition(kRestPosition);
  }
  const Handle<GameObject> held = view;
  KillCameraShake = TweenShakePosition(view, stre, dur, vib, randness, smooth).OnComplete(this, [held, onComplete] {
    // A shake ends at kRestPosition, not at the place where it began. The camera is tested because
    // it may be gone by then.
    if (held) held->SetLocalPosition(kRestPosition);
    if (onComplete) onComplete();
  });
}

}  // namespace plumfall
