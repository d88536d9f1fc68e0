/*
 * Runs the parts that merge play screens have in common. Initialize picks one booster bar and
 * keeps it in `boosterPanel_`, which Active, BombVisual and boosterPanel() then use without a
 * check, so it has to run before them. Pausing spans two calls: Pause stops play and opens the
 * settings, and the popup's close callback starts play again.
 */
#include "game/play/screens/play_screen.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/backend/log_tracker.h"
#include "game/data/game_status.h"
#include "game/data/item_objects.h"
#include "game/flow/game_manager.h"
#include "game/play/boosters/booster_bar_layout.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/play/screens/ui_combo_animation.h"
#include "game/play/screens/ui_setting_popup.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kBombSeconds = 0.5f;
constexpr float kBombStartScale = 3;
constexpr float kBombEndScale = 0.5f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void PlayScreen::Initialize(UIManager& manager) {
  ScreenUI::Initialize(manager);
  // `at` throws if the index has no bar, so a template has to build one for every index that
  // BoosterBarIndex can give.
  boosterPanel_ = boosterPanels.at(BoosterBarIndex());
  for (const auto& bar : boosterPanels) bar->Object().SetActive(bar == boosterPanel_);
  boosterPanel_->Initialize();
  pauseButton->onClick.Connect(this, &PlayScreen::Pause);
}

void PlayScreen::Active() {
  ScreenUI::Active();
  boosterPanel_->Refresh();
}

UIBoosterPanel& PlayScreen::boosterPanel() const { return *boosterPanel_; }

void PlayScreen::SetNextDevoz(DevozType devozType) {
  const DevozItemObjectSO* fruit = ItemObjectContainerSO::Fruits().GetDevoz(devozType);
  if (!fruit) return;
  nextDevozIconImage->sprite = fruit->icon;
  // Fruits can follow each other faster than 0.3 seconds. Without this, the old pop would go on
  // pulling at the same scale.
  KillTweens(nextDevozIconImage->Object());
  TweenScale(nextDevozIconImage->Object(), 1, 0.3f).From(0.4f).SetEase(Ease::OutBack);
}

void PlayScreen::SetCombo(int count, int scoreBonus, Action complete) {
  comboAnimation->SetCombo(count, scoreBonus, std::move(complete));
}

void PlayScreen::BombVisual(Vec2 devozPosition, Action action) {
  GameObject& bomb = Instantiate(bombPref, &Object(), "bomb");
  const UIBoosterButton* button = boosterPanel_->GetBoosterButton(EBoosterType::BOMB);
  // A bar may have no bomb button, and the bomb then starts from the bar itself.
  bomb.SetPosition((button ? button->Object() : boosterPanel_->Object()).Position());
  TweenScale(bomb, kBombEndScale, kBombSeconds).From(kBombStartScale).SetEase(Ease::InQuad);
  TweenRotate(bomb, -360, kBombSeconds);
  // The board's point is in world space and the bomb lives in the interface, hence the conversion.
  // The bomb is destroyed before `action` runs, so `action` can't rely on it.
  TweenMove(bomb, WorldToInterface(devozPosition), kBombSeconds).OnComplete(this, [&bomb, action = std::move(action)] {
    bomb.Destroy();
    if (action) action();
  });
}

void PlayScreen::SetVisible(bool visible) {
  // Touch changes at once, while the alpha takes a quarter of a second, so a screen that is fading
  // out already takes no taps.
  canvasGroup->blocksRaycasts = visible;
  KillTweens(canvasGroup);
  TweenFade(*canvasGroup, visible ? 1 : 0, kFadeSeconds);
}

void PlayScreen::Pause() {
  // A decided attempt has nothing left to pause, restart or leave but through its end screen.
  if (GameManager::IsPlayDecided()) return;
  PausePlay();
  // ResumePlay goes in as the close callback and undoes the PausePlay above. A way out of the
  // popup that skipped the callback would leave play paused.
  ShowPopup<UISettingPopup>(ResumePlay)->SetUpLocation(true);
}

void PausePlay() {
  LogTracker::OnPauseGame();
  GameStatus::Pause();
}

void ResumePlay() {
  LogTracker::OnResumeGame();
  GameStatus::Resume();
}

}  // namespace plumfall
