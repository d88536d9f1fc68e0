#pragma once
// The level editor's screen: it loads an editor level onto the board, lets the author place, move, freeze and delete
// fruits and items on the grid, and saves what lies under its level container as a level file.

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/templates.h"
#include "game/data/level_data.h"
#include "game/editor/grid_draw.h"
#include "game/ui/screen_ui.h"

namespace plumfall {

class AdventureMode;
class Button;
class InputField;
class Text;
class UIChainInfoPanel;
class UICupInfoPanel;
class UILevelInfoPanel;
class UIPaletteButton;
class UIRequireDisplay;
struct CupData;
struct DevozLVData;
struct Items;
struct MovingObjectData;

// The adventure mode, in edit mode, shows it on its empty board.
void OpenLevelEditor(AdventureMode& mode);

class UIEditMode final : public ScreenUI {
 public:
  void Initialize(UIManager& manager) override;
  void SetUp(AdventureMode& mode);

  void ShowLevelInfo();
  void SaveLevel();
  void LoadLevel();
  // Clears the board and returns to the menu.
  void Exit();
  // Arms the ice: the next thing pressed is frozen.
  void IceObject();
  void ChainObject();
  void WaterObject();
  void ChangeLevel(const std::string& text);
  void ChangeChainHeight(const std::string& text);

  // Destroys every direct child.
  void ClearItem(GameObject& container) const;
  // Rebuilds the working record's board from what lies under the level container.
  void SaveItemToLevelData();
  void ClearItemFromData();
  void ShowMissionInfo(const std::vector<MissionRequire>& goals);
  // Whether the pointer lies in that part of the interface.
  [[nodiscard]] static bool RectContainsMousePosition(const GameObject& rect);

  Handle<Button> levelInfo;
  Handle<Button> saveButton;
  Handle<Button> loadButton;
  Handle<Button> exitButton;
  Handle<Button> iceButton;
  Handle<Button> chainButton;
  Handle<Button> waterButton;
  Handle<InputField> levelInputField;
  Handle<InputField> chainHeight;
  Handle<UILevelInfoPanel> uILevelInfoPanel;
  Handle<UICupInfoPanel> uICupInfoPanel;
  Handle<UIChainInfoPanel> uIChainInfoPanel;
  LevelData levelData;
  Handle<Text> moveCountText;
  Handle<Text> savePath;
  Handle<GameObject> holderMission;
  Handle<GameObject> trashBinRect;
  Handle<GameObject> levelItemContainer;
  Template buttonPrefab;
  Template devozButtonPrefab;
  Handle<GameObject> buttonHolder;
  Handle<GameObject> buttonDevozHolder;
  std::vector<Handle<UIRequireDisplay>> requireDisplays;
  std::vector<Handle<UIPaletteButton>> palette;
  int levelSelect = 1;
  Handle<AdventureMode> adventureMode;
  Handle<GameObject> objSelect;
  Handle<GameObject> cupObject;
  Handle<GameObject> devoz;
  Handle<GameObject> chainObject;
  // Where a new chain goes; its height is typed in.
  Vec2 chainPos;
  bool freezeObject = false;
  // Rings the ice button while the ice is armed.
  Handle<GameObject> iceArmedMark;
  // The level panel is open, and the board ignores the pointer.
  bool showInfo = false;

 private:
  void OnUpdate() override;
  void Press(Vec2 point);
  void Hold(Vec2 point);
  void Release(Vec2 point);
  void ShowSaveResult(const std::string& message, bool saved) const;

  void InitializeItem(const Items& row);
  void InitializeCup(const CupData& row);
  void InitializeMovingObject(const MovingObjectData& row);
  void InitializeChain(const ChainData& row);
  void InitializeDevoz(const DevozLVData& row);
  void InitializeWater();

  TileHighlight tileSelect_;
};

}  // namespace plumfall
