#pragma once
// The settings popup, and the switches that it shares with the ranking round's.

#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Toggle;

// Sound, music, vibration, rating and closing. BuildSettingSwitches makes its parts.
class SettingPopupBase : public PopupUI {
 public:
  // 1 is on.
  [[nodiscard]] static int vibrateSetting();

  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  virtual void Close() { ShrinkAndHide(); }

  Handle<Toggle> soundToggleButton;
  Handle<Toggle> musicToggleButton;
  Handle<Toggle> vibrateToggleButton;
  Handle<Button> rateButton;
  Handle<Button> closeButton;
};

class UISettingPopup : public SettingPopupBase {
 public:
  void Initialize(UIManager& manager) override;
  // In play it offers a restart and the menu; otherwise the maker's page, if the setting "links.fanpage" names one.
  void SetUpLocation(bool isIngame);
  // In a level, both of these first warn that they cost a heart. Once the attempt has been decided neither costs
  // anything: a restart closes the popup for the attempt's own end screen, and the menu keeps the result.
  void RestartLevel();
  void BackToMainMenu();

  Handle<Button> fanpageButton;
  Handle<Button> restartButton;
  Handle<Button> mainMenuButton;

 private:
  void ReplayClassic();
  void LeaveDecidedPlay(bool isRestart);
};

}  // namespace plumfall
