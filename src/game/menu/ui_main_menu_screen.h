#pragma once
// The screen that the game returns to between plays.

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/tween/tween.h"
#include "game/data/pack_types.h"
#include "game/ui/screen_ui.h"

namespace plumfall {

class Button;
class ButtonScreen;
class CheatPanel;
class Image;
class InputField;
class MenuTabPanel;
class Text;
class UIBuilding;

class UIMainMenuScreen : public ScreenUI {
 public:
  static constexpr int kShopTab = 1;
  static constexpr int kHomeTab = 2;
  static constexpr int kRankingTab = 3;

  void Initialize(UIManager& manager) override;
  // Shows the home tab and at most one of: a guided step, the daily reward, an offer.
  void Active() override;
  void Deactive() override;
  // A new day that begins while the menu is up, or while the window is away, greets as a launch would, in the first
  // frame that nothing is open over the menu.
  void OnUpdate() override;

  void SwipePanel(int newIndex, bool ignoreAnimate);
  [[nodiscard]] int indexPanel() const { return indexPanel_; }
  void UpdateBuildProgress();
  void UpdateAvatarDisplay();
  // Empty for an unknown id.
  [[nodiscard]] static Sprite GetAvatarById(int avatarId);
  [[nodiscard]] static int indexPackShow();
  void HandleShowPackage();

  // The edge panels leave the screen, and return.
  void MoveUIElements(Action onDone);
  void MoveUIElementsBack(Action onDone);

  void AdventureModeButton();
  void ClassicModeButton();
  void DevozSortButton();
  void EnterEditMode();
  void SettingPopup();
  void DailyRewardButton();
  void ChangeAvatarButton();
  void OpenCheat();
  // Anything but a whole number from 1 up is ignored.
  void ChangeLevel(const std::string& text);

  Handle<Button> adventureModeButton;
  Handle<Button> devozSortButton;
  Handle<Button> classicModeButton;
  Handle<Button> settingButton;
  Handle<Button> changeAvatar;
  Handle<Button> levelEditorButton;
  Handle<Button> dailyReward;
  Handle<Button> cheatButton;
  // These two get their handlers from their features. The menu only guides to them.
  Handle<Button> buildButton;
  Handle<Button> tournamentButton;
  Handle<CheatPanel> cheatPanel;
  Handle<Text> currentLevelTexts;
  Handle<Text> buildProgressText;
  // The icon that tickets fly to.
  Handle<GameObject> ticket;
  Handle<InputField> level;
  Handle<Image> avatarDisplay;
  Handle<GameObject> menuTaskBar;
  std::vector<Handle<GameObject>> uiTop;
  std::vector<Handle<GameObject>> uiBot;
  std::vector<Handle<GameObject>> uiLeft;
  std::vector<Handle<GameObject>> uiRight;
  Handle<GameObject> objBlock;
  Handle<UIBuilding> buiding;
  // In the same order.
  std::vector<Handle<ButtonScreen>> tabButtons;
  std::vector<Handle<MenuTabPanel>> panels;
  // The packs that the menu may offer.
  std::vector<PackType> packTypes;

 private:
  static constexpr int kNoTab = -1;

  void ConnectButtons();
  void ConnectBuilding();
  void ShowLevel();
  void Greet();
  // Each says whether it had something to show.
  bool GuideNewPlayer();
  bool GuideToNewFeature();
  void SlideEdges(float distance, Action onDone);

  int indexPanel_ = kNoTab;
  Tween edgeSlide_;
};

}  // namespace plumfall
