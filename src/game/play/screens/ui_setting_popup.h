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
  // anything: a restart closes the popup for the attempt's own end screen, and the menu keeps the result. A question
  // takes this popup's place on the screen, and a no brings it back.
  void RestartLevel();
  void BackToMainMenu();

  Handle<Button> fanpageButton;
  Handle<Button> restartButton;
  Handle<Button> mainMenuButton;

 private:
  void ReplayClassic();
  void LeaveDecidedPlay(bool isRestart);
  // Out of sight while a question is open over it, still open; in sight again once the question has gone.
  void ShowBehindQuestion(bool isVisible);
  // The popup's panel and veil go as the question opens, and come back as it goes, whatever its answer.
  template <class Question>
  Handle<Question> Ask();
};

}  // namespace plumfall
