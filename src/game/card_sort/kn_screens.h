#pragma once
// The screens of the card-sort mode: the one in play, the one after a bomb has gone off, a win screen with the next
// character's progress, and a loading popup.

#include "game/card_sort/card_sort_types.h"
#include "game/ui/popup_ui.h"
#include "game/ui/screen_ui.h"

namespace plumfall {

class Button;
class Figure;
class Image;
class InputField;
class ParticleSystem;
class Text;

namespace Kennelo {
class LevelController;
}

// Shows the in-play screen and deals the board of the level last loaded again, decided or not: its callers refuse a won
// board before the transition or the popup that it is called behind (the lose screen replays its lost board).
void ReplayCardSort();

class KN_InGameUI : public ScreenUI {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override;
  void UpdateInfoLevel(int level);
  // From the frame that decides the board, these buttons are greyed and do nothing, nor does the level field: the
  // result stands, and its own screen follows. A greyed button takes no tap, but the handlers' own checks are the gate:
  // they keep a replay off a decided board and any curtain off the flight of the move that decided it.
  void OnSetting();
  void OnReplay();
  // Adds the board's next extra area, free, until its places are used up.
  void OnAddAnArea();
  // Neither changes anything on the board or the screen, decided or not.
  void OnRemoveChar();
  void OnSkipLevel() {}
  // A developer's shortcut: the board of the number typed, on Return.
  void Load(const std::string& level);

  Handle<Button> settingBtn;
  Handle<Button> replayBtn;
  Handle<Text> levelTxt;
  int level = 0;
  Handle<Button> addAnAreaBtn;
  Handle<Button> removeCharBtn;
  Handle<Button> skipLvBtn;
  Handle<Kennelo::LevelController> levelCtrl;
  Handle<InputField> inputField;
  Handle<ParticleSystem> fxWin;
  int count = 0;

 private:
  void OnUpdate() override;
};

class KN_LoseScreen : public ScreenUI {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override { ScreenUI::Active(); }
  void OnHome();
  void OnReplay();

  Handle<Button> homeBtn;
  Handle<Button> replayBtn;
};

class KN_WinScreen : public ScreenUI {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override;
  void HandleNewChar();
  void TweenPercent(float value, float endValue, float duration);
  void OnNextLevel();
  void OnReplay();
  void OnHome();

  Handle<Button> homeBtn;
  Handle<Button> replayBtn;
  Handle<Button> nextLevelBtn;
  // The winning animal, and the next one to be unlocked behind the mask of what is not yet earned.
  Handle<Figure> visual;
  Handle<Figure> newCharSkeleton;
  Handle<Image> processMask;
  Handle<Text> processText;
  float percent = 0;
  int levelAppear = 0;
  int prePercent = 0;
};

class KN_LoadingPopupUI : public PopupUI {
 public:
  static constexpr float kShownSeconds = 2;
  static constexpr float kHideSeconds = 0.5f;

  void Initialize(UIManager& manager) override;
  void Show(Action onClose) override;

  // Its clips "LoadingShow" and "LoadingHide".
  Handle<Figure> animator;
};

}  // namespace plumfall
