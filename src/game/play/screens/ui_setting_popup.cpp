/*
 * Connects the settings switches to the audio and vibration settings, and handles leaving a level
 * from the pause menu. Restart and main menu first ask whether the attempt is already decided. If
 * not, the mode chooses the path: a heart warning, a plain question, or for the menu outside the
 * heart modes, no question at all. While a question is open this popup is hidden but not closed,
 * so its close callback has not run and play stays paused.
 */
#include "game/play/screens/ui_setting_popup.h"

#include "core/audio/audio_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "game/backend/log_tracker.h"
#include "game/data/data_manager.h"
#include "game/data/preference.h"
#include "game/flow/game_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/popups/ui_confirm_popup.h"
#include "game/ui/popups/ui_decrease_heart.h"
#include "game/ui/ui_manager.h"
#include "kit/device/game_helper.h"
#include "kit/language/mutil_language.h"
#include "kit/startup/sdk_manager.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

// Vibration counts as on until the player first changes it, because the default is 1.
constexpr Preference<int> kVibrate{GameHelper::KeyConfigVibrate, 1};

void ToggleSound(bool on) {
  AudioManager::SetSoundVolume(on ? 1 : 0);
  AudioManager::EnableSound(on);
}

void ToggleMusic(bool on) {
  AudioManager::SetMusicVolume(on ? 1 : 0);
  AudioManager::EnableMusic(on);
}

void ToggleVibrate(bool on) {
  kVibrate.Set(on ? 1 : 0);
  // Passes on the value read back from the preference, so the helper gets what was stored.
  GameHelper::ChangeSettingVibrate(kVibrate.Get());
}

std::string FanpageLink() { return Settings().GetString("links.fanpage"); }

// Separates the modes that show the heart warning from the rest. A new mode that takes a heart has
// to be added here, or both buttons would skip the warning.
bool LeavingCostsAHeart() {
  return GameStatus::GameMode() == EGameMode::ADVENTURE || GameStatus::GameMode() == EGameMode::FRUITSORT;
}

}  // namespace

int SettingPopupBase::vibrateSetting() { return kVibrate.Get(); }

void SettingPopupBase::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  soundToggleButton->onValueChanged.Connect(this, ToggleSound);
  musicToggleButton->onValueChanged.Connect(this, ToggleMusic);
  vibrateToggleButton->onValueChanged.Connect(this, ToggleVibrate);
  rateButton->onClick.Connect(this, [] {
    if (SDKManager* kit = SDKManager::Instance()) kit->showRate();
  });
  closeButton->onClick.Connect(this, &SettingPopupBase::Close);
}

void SettingPopupBase::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  // The switches are set from the current settings on every opening. Setting them without notice
  // keeps the handlers from writing back: a volume of 0.5 shows as on, and a notice would raise it
  // to 1.
  soundToggleButton->SetOnWithoutNotify(AudioManager::soundVolume() > 0);
  musicToggleButton->SetOnWithoutNotify(AudioManager::musicVolume() > 0);
  vibrateToggleButton->SetOnWithoutNotify(vibrateSetting() == 1);
}

void UISettingPopup::Initialize(UIManager& manager) {
  SettingPopupBase::Initialize(manager);
  restartButton->onClick.Connect(this, &UISettingPopup::RestartLevel);
  mainMenuButton->onClick.Connect(this, &UISettingPopup::BackToMainMenu);
  fanpageButton->onClick.Connect(this, [] { GameHelper::gotoLink(FanpageLink()); });
  // Starts as the popup outside play. PlayScreen::Pause changes it to the in-play buttons after it
  // has opened the popup.
  SetUpLocation(false);
}

void UISettingPopup::SetUpLocation(bool isIngame) {
  restartButton->Object().SetActive(isIngame);
  mainMenuButton->Object().SetActive(isIngame);
  fanpageButton->Object().SetActive(!isIngame && !FanpageLink().empty());
}

void UISettingPopup::ShowBehindQuestion(bool isVisible) {
  // Panel and veil are switched off one by one while the popup's own object stays active.
  if (mainPopUp) mainPopUp->SetActive(isVisible);
  if (veil) veil->Object().SetActive(isVisible);
}

template <class Question>
Handle<Question> UISettingPopup::Ask() {
  // Hides this popup before the question opens. The close callback brings it back after a yes too,
  // so the yes handlers have to hide the popup for good themselves.
  ShowBehindQuestion(false);
  return ShowPopup<Question>(Guarded([this] { ShowBehindQuestion(true); }));
}

void UISettingPopup::RestartLevel() {
  if (GameManager::IsPlayDecided()) return LeaveDecidedPlay(true);
  // The check above is the one gate of the classic's question: this popup pauses the run, and nothing decides a paused
  // run. A card-sort board can be decided under the heart warning, whose answer is its own path and asks for itself.
  if (!LeavingCostsAHeart()) {
    return Ask<UIConfirmPopup>()->SetCallBack(Localised("replay_title"), Localised("replay_question"),
                                              Guarded([this](bool yes) {
                                                if (yes) ReplayClassic();
                                              }));
  }
  // The first argument tells the warning that this is a restart; BackToMainMenu passes false. The
  // yes handler only closes this popup.
  Ask<UIDecreaseHeart>()->Setup(true, Guarded([this](bool yes) {
                                  if (yes) Hide();
                                }));
}

void UISettingPopup::LeaveDecidedPlay(bool isRestart) {
  // The decided attempt is dealt with before Hide lets the popup go.
  UIDecreaseHeart::ActOnDecidedPlay(isRestart);
  Hide();
}

void UISettingPopup::ReplayClassic() {
  // The ad, the log entry and the closing all come before the new run, so the popup is gone when
  // PlayClassicMode begins.
  AdsHelperWrapper::ShowFull("replay_classic", {}, DataManager::LevelClassic());
  LogTracker::OnReplay();
  Hide();
  GameManager::Require().PlayClassicMode(true);
}

void UISettingPopup::BackToMainMenu() {
  // Asked first, so that a finished attempt gets neither a heart warning nor the ad below.
  if (GameManager::IsPlayDecided()) return LeaveDecidedPlay(false);
  if (LeavingCostsAHeart()) {
    return Ask<UIDecreaseHeart>()->Setup(false, Guarded([this](bool yes) {
                                           if (yes) Hide();
                                         }));
  }
  AdsHelperWrapper::ShowFull(
      "back_to_menu", [] {}, 1);
  // Nothing here waits for the ad: its callback is empty, and the return to the menu starts
  // straight after the call.
  GameManager::Require().BackToMenu(false);
  LogTracker::OnBackToMenu();
  Hide();
}

}  // namespace plumfall
