/*
 * Runs the card-sort screens: play, loss, win and the loading popup between boards. Button
 * handlers check whether play is decided where that matters, close their own screen and then ask
 * KN_LevelManager for a board, behind a transition or the loading popup. The play screen also
 * opens extra areas one by one, and the win screen animates the progress towards the next animal.
 * ShowAndReplay is the shared path for dealing a board again, and it makes no checks of its own.
 */
#include "game/card_sort/kn_screens.h"
#include "engine/render/sprite_renderer.h"
#include "game/card_sort/card_controller.h"

#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "engine/animation/figure.h"
#include "engine/render/effects/particle_system.h"
#include "engine/theme/controls.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/card_sort/animal_figure.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/level_controller.h"
#include "game/flow/game_manager.h"
#include "game/play/screens/ui_setting_popup.h"
#include "game/ui/ui_manager.h"
#include "platform/developer_mode.h"

namespace plumfall {
namespace {

// Tied to the step of five with which AddCardSortManagers fills newCharContainer; levelAppear must
// be a multiple found there.
constexpr int kLevelsPerCharacter = 5;
constexpr float kFillSeconds = 0.5f;
constexpr float kFillDelay = 0.5f;
constexpr float kCountSeconds = 1;

// Behind a transition or the loading popup: a fresh in-play screen, and a fresh board of the level last loaded. Its
// callers refuse a won board, and nothing decides a board under the curtain; the win screen's replay asks again as its
// popup closes.
void ShowAndReplay() {
  // Screen before board, since MakeBoard looks for the active play screen to show the level number
  // on.
  ShowScreen<KN_InGameUI>();
  KN_LevelManager::Require().ReplayLevel();
}

void ReplayBehindTransition(UIManager& ui) { ui.Transition(ShowAndReplay); }

}  // namespace

void ReplayCardSort() { ShowAndReplay(); }

// Uses the buttons and the input field without testing them, so whoever builds the screen must set
// them before this runs.
void KN_InGameUI::Initialize(UIManager& manager) {
  ScreenUI::Initialize(manager);
  settingBtn->onClick.Connect(this, &KN_InGameUI::OnSetting);
  replayBtn->onClick.Connect(this, &KN_InGameUI::OnReplay);
  addAnAreaBtn->onClick.Connect(this, &KN_InGameUI::OnAddAnArea);
  removeCharBtn->onClick.Connect(this, &KN_InGameUI::OnRemoveChar);
  skipLvBtn->onClick.Connect(this, &KN_InGameUI::OnSkipLevel);
  inputField->onEndEdit.Connect(this, [this](const std::string& text) { Load(text); });
}

void KN_InGameUI::Active() {
  ScreenUI::Active();
  inputField->Object().SetActive(IsDeveloperMode());
}

// Polls the state each update and writes to a button only when its state differs. The handlers ask
// IsPlayDecided again, since a press may arrive before the next update.
void KN_InGameUI::OnUpdate() {
  const bool open = !GameManager::IsPlayDecided();
  for (const Handle<Button>& button : {settingBtn, replayBtn, addAnAreaBtn}) {
    if (button && button->IsInteractable() != open) button->SetInteractable(open);
  }
}

void KN_InGameUI::UpdateInfoLevel(int shown) { levelTxt->text = Format("Level {}", shown); }

void KN_InGameUI::OnSetting() {
  if (GameManager::IsPlayDecided()) return;
  if (const Handle<UISettingPopup> settings = ShowPopup<UISettingPopup>()) settings->SetUpLocation(true);
}

void KN_InGameUI::OnReplay() {
  // The one check of this replay: ShowAndReplay deals the board again, decided or not.
  if (GameManager::IsPlayDecided() || !uiManager) return;
  // Taken before the screen closes, so that the transition no longer depends on this screen's
  // handle.
  UIManager& ui = *uiManager;
  Deactive();
  ReplayBehindTransition(ui);
}

void KN_InGameUI::OnAddAnArea() {
  if (GameManager::IsPlayDecided()) return;
  KN_LevelManager* levels = KN_LevelManager::Instance();
  // Fetched anew on each press, because a replay or a load puts another board in place of the one
  // seen last.
  levelCtrl = levels ? levels->currentLevel() : nullptr;
  if (!levelCtrl) return;
  const std::vector<Handle<NewAreaController>>& places = levelCtrl->newAreas;
  // count is the next unused place. With two places, the presses open places 0 and 1; count is
  // then 2, greater than 1, and a third press returns here.
  if (places.empty() || count > static_cast<int>(places.size()) - 1) return;
  places[static_cast<size_t>(count)]->CreatArea();
  ++count;
  // Every place is used: the button stays, greyed, and does nothing more.
  if (count == static_cast<int>(places.size())) ui::SetTone(*addAnAreaBtn, ui::Tone::Grey);
}

void KN_InGameUI::OnRemoveChar() {
  KN_LevelManager* levels = KN_LevelManager::Instance();
  levelCtrl = levels ? levels->currentLevel() : nullptr;
}

void KN_InGameUI::Load(const std::string& typed) {
  // The field reports the end of any edit, so Enter is required: leaving the field in another way
  // loads nothing.
  if (!Input::KeyDown(Key::Enter) || GameManager::IsPlayDecided()) return;
  const std::optional<int> number = ParseInt(typed);
  if (!number) return;
  if (KN_LevelManager* levels = KN_LevelManager::Instance()) levels->LoadLevel(*number);
}

void KN_LoseScreen::Initialize(UIManager& manager) {
  ScreenUI::Initialize(manager);
  homeBtn->onClick.Connect(this, &KN_LoseScreen::OnHome);
  replayBtn->onClick.Connect(this, &KN_LoseScreen::OnReplay);
}

void KN_LoseScreen::OnHome() { GameManager::Require().BackToMenu(false); }

void KN_LoseScreen::OnReplay() {
  if (!uiManager) return;
  UIManager& ui = *uiManager;
  Deactive();
  ReplayBehindTransition(ui);
}

void KN_WinScreen::Initialize(UIManager& manager) {
  ScreenUI::Initialize(manager);
  homeBtn->onClick.Connect(this, &KN_WinScreen::OnHome);
  replayBtn->onClick.Connect(this, &KN_WinScreen::OnReplay);
  nextLevelBtn->onClick.Connect(this, &KN_WinScreen::OnNextLevel);
}

void KN_WinScreen::Active() {
  ScreenUI::Active();
  if (const KN_LevelManager* levels = KN_LevelManager::Instance()) DressAnimal(*visual, levels->winCharacter());
  // Cleared after the animal is dressed and before Play, so that no earlier animation goes on
  // under the new one.
  visual->ClearTracks();
  visual->Play("Attack", Repeat::Loop, 1);
  HandleNewChar();
}

// Shows how far the player is through the current group of five levels. At level 7, levelAppear is
// 5 and the share is 8 / 5 = 1.6, so percent is 0.6: the mask shrinks from 1 to 0.4 while the
// label counts up to 60%.
void KN_WinScreen::HandleNewChar() {
  const int level = KN_DataManager::Level();
  levelAppear = level / kLevelsPerCharacter * kLevelsPerCharacter;
  processMask->fillAmount = 1;
  if (const KN_DataManager* data = KN_DataManager::Instance()) {
    DressAnimal(*newCharSkeleton, data->newCharContainer.GetNewCharSkeleton(levelAppear));
  }
  const float share = static_cast<float>(level + 1) / kLevelsPerCharacter;
  percent = share - std::floor(share);
  newCharSkeleton->ClearTracks();
  // No remainder means that the group is complete, not empty: level 4 gives 5 / 5 = 1, and percent
  // becomes 1. The exact comparison works because a multiple of five divides to a whole float.
  if (percent == 0) {
    percent = 1;
    newCharSkeleton->Play("Idle2", Repeat::Loop, 1);
    for (Image* part : newCharSkeleton->Object().GetAllInChildren<Image>(Inactive::Include)) {
      TweenColor(*part, kWhite, kFillSeconds);
    }
  } else {
    newCharSkeleton->Play("Idle", Repeat::Loop, 1);
  }
  // The mask covers what is still missing, so it ends at the complement of percent. It shares its
  // delay with the label, and both start moving together.
  TweenFill(*processMask, 1 - percent, kFillSeconds).SetDelay(kFillDelay).SetEase(Ease::InBack);
  prePercent = 0;
  TweenPercent(0, percent, kCountSeconds);
}

void KN_WinScreen::TweenPercent(float value, float endValue, float duration) {
  // The label is held by handle, since the count may outlast it.
  const Handle<Text> label = processText;
  TweenNumber(this, value, endValue, duration,
              [label](float number) {
                // Rounded before the cast, which alone would cut the fraction off: 0.596 reads as
                // 60%, not 59%.
                if (label) label->text = Format("{}%", static_cast<int>(std::nearbyint(number * 100)));
              })
      .SetDelay(kFillDelay)
      .SetEase(Ease::OutQuart);
}

void KN_WinScreen::OnNextLevel() {
  if (!uiManager) return;
  UIManager& ui = *uiManager;
  Deactive();
  ui.ShowPopup<KN_LoadingPopupUI>([] { ShowScreen<KN_InGameUI>(); });
  const int level = KN_DataManager::Level();
  const KN_DataManager* data = KN_DataManager::Instance();
  const int boards = data ? static_cast<int>(data->levelContainer.levels.size()) : 0;
  // With 30 boards, level 29 moves on to 30, and 30 goes back to 0. Without a data manager the
  // count is 0 and the level restarts at 0.
  KN_DataManager::SetLevel(level < boards ? level + 1 : 0);
  KN_LevelManager::Require().LoadLevel();
}

void KN_WinScreen::OnReplay() {
  // A won board is never dealt again, and this screen follows a win: its replay does nothing.
  if (GameManager::IsPlayDecided() || !uiManager) return;
  UIManager& ui = *uiManager;
  Deactive();
  // The loading popup holds no clear check back: a board that a jail wins under it keeps its win, and its own screen.
  ui.ShowPopup<KN_LoadingPopupUI>([] {
    if (!GameManager::IsPlayDecided()) ShowAndReplay();
  });
}

void KN_WinScreen::OnHome() {
  if (!uiManager) return;
  uiManager->ShowPopup<KN_LoadingPopupUI>([] { GameManager::Require().BackToMenu(true); });
}

void KN_LoadingPopupUI::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  // May be null when the popup has no Figure; Show tests it and keeps its timing without the
  // animation.
  animator = Object().Get<Figure>();
}

// Plays the show clip, waits kShownSeconds, plays the hide clip, waits kHideSeconds and then hides
// itself. Both waits use unscaled time, so slowed or stopped game time does not hold the popup
// open.
void KN_LoadingPopupUI::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  if (animator) animator->Play("LoadingShow");
  const Handle<KN_LoadingPopupUI> self = *this;
  // The first wait runs on the game manager and can outlive the popup, hence the handle that is
  // tested on return. The second runs on the popup itself.
  KN_GameManager::Require().Delay(kShownSeconds, [self] {
    if (!self) return;
    if (self->animator) self->animator->Play("LoadingHide");
    self->CallAfter(kHideSeconds, TimeMode::Unscaled, [self] {
      if (self) self->Hide();
    });
  });
}

}  // namespace plumfall
