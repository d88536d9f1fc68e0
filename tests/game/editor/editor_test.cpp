/*
 * Drives the level editor through its real screen: things are dragged from the palette onto a 7 x
 * 7 grid, panels are opened and filled in, and the result is read from the scene or from the saved
 * JSON. The fixture points the editor's folder setting at a temporary folder, so tests write and
 * read their own files. Many checks are preceded by a wait, because drops, physics and destruction
 * take effect over the following frames. OpenEditor() has to come first, since the helpers need
 * the active UIEditMode and its tiles.
 */
#include "base/archive.h"
#include "base/format.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/data/data_level_extractor.h"
#include "game/editor/edit_board.h"
#include "game/editor/editor_level_files.h"
#include "game/editor/grid_draw.h"
#include "game/editor/ui_edit_mode.h"
#include "game/editor/ui_fruit_target_panel.h"
#include "game/editor/ui_level_info_panel.h"
#include "game/editor/ui_select_mission.h"
#include "game/flow/game_manager.h"
#include "game/play/items/cup.h"
#include "game/play/items/ice.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/devoz.h"
#include "platform/files.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

// Owns the temporary folder that receives the levels. The folder setting is written in
// beforeStart, a hook that runs during the launch, so it is in place before the editor is opened.
class LevelEditor : public MenuTest {
 protected:
  LevelEditor() {
    options.developer = true;
    beforeStart = [this] { Settings().Set(EditorLevelFiles::kFolderSetting, levels.Path()); };
  }

  void OpenEditor() {
    LaunchInMenu();
    TapWhenReady("levelEditorButton");
    Await("UIEditMode");
    Wait(0.5f);
  }

  [[nodiscard]] static UIEditMode& Editor() { return *UIManager::Require().GetScreenActive<UIEditMode>(); }
  [[nodiscard]] static GameObject& Container() { return *Editor().levelItemContainer; }

  // The tile in that column and row of the 7 x 7 grid, from the bottom left.
  [[nodiscard]] static Vec2 TileAt(int column, int row) {
    // Tiles are numbered along the rows: column 3, row 5 is 5 * 7 + 3 = 38. Tiles exist only while
    // the editor is open; without them this throws.
    for (Tile* tile : FindComponents<Tile>()) {
      if (tile->index == row * 7 + column) return tile->Object().Position();
    }
    throw std::runtime_error("no such tile");
  }

  // Both ends of a drag must be in screen positions measured from the top left, so the button's
  // canvas centre and the world target are each converted first.
  void DragFromPalette(std::string_view button, Vec2 world) {
    Drag(CanvasToTopLeft(VisibleCenter(Await(Format("palette/{}", button)))), PositionOfWorld(world));
    Wait(0.1f);
  }

  void DragOnBoard(Vec2 from, Vec2 to) {
    Drag(PositionOfWorld(from), PositionOfWorld(to));
    Wait(0.1f);
  }

  void TypeInto(std::string_view field, std::string_view text) {
    Tap(field);
    Type(text);
  }

  // As if the author had replaced the field's text.
  void Rewrite(std::string_view field, std::string text) {
    Await(field).Require<InputField>().SetValue(std::move(text));
  }

  template <class T>
  [[nodiscard]] static std::vector<T*> Placed() {
    // Keeps the order of the container's children, which lets tests pick things by the order they
    // were placed. An object marked for destruction can still be a child until the frame ends and
    // is skipped.
    std::vector<T*> found;
    for (GameObject* child : Container().Children()) {
      if (T* thing = child->Get<T>(); thing && !child->IsBeingDestroyed()) found.push_back(thing);
    }
    return found;
  }

  // A file that does not exist reads as an empty string, so a test must check for that before it
  // parses the text.
  [[nodiscard]] std::string Saved(int level) const {
    return ReadFile(levels.PathOf(Format("Levels/Level_Edit/Level{:05}.json", level))).value_or("");
  }

  TempFolder levels;
};

TEST_F(LevelEditor, AComposedLevelSavesLoadsAndSavesAgainToTheSameBytes) {
  OpenEditor();
  DragFromPalette("Box", TileAt(1, 0));
  DragFromPalette("Cup", TileAt(5, 1));
  DragFromPalette("Lemon", TileAt(3, 5));
  DragFromPalette("Rock", TileAt(5, 4));
  Tap("chainButton");
  Tap("waterButton");
  // Frozen where it stands.
  Tap("iceButton");
  TapWorld(TileAt(1, 0));
  Wait(1);
  TypeInto("levelInputField", "12");
  Tap("saveButton");

  // Level 12 gives the file name Level00012, the number padded to five digits.
  const std::string first = Saved(12);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.find('\n'), std::string::npos);
  EXPECT_EQ(TextOf("savePath"), "Data saved to: " + levels.PathOf("Levels/Level_Edit/Level00012.json"));
  const LevelData level = FromJson<LevelData>(first).value();
  EXPECT_EQ(level.level, 12);
  EXPECT_TRUE(level.hasWater);
  // The box, the rock and the chain. The chain is thus recorded twice, here and in chainData,
  // while the cup and the lemon go to lists of their own.
  ASSERT_EQ(level.items.size(), 3u);
  EXPECT_EQ(level.items[0].itemID, item_id::kBox);
  EXPECT_TRUE(level.items[0].inIce);
  EXPECT_EQ(level.items[2].itemID, item_id::kChain);
  EXPECT_TRUE(level.chainData.hasChain);
  ASSERT_EQ(level.cups.size(), 1u);
  ASSERT_EQ(level.fruits.size(), 1u);
  // Above the chain, where the author put it.
  EXPECT_EQ(level.fruits[0].position, (Vec3{TileAt(3, 5).x, TileAt(3, 5).y, 0}));

  Tap("loadButton");
  Wait(1);
  ASSERT_EQ(Placed<Devoz>().size(), 1u);
  // Placement remembers the tile the fruit was put on, even when physics has moved the body since.
  // Saving from the body's own position would make the second file differ from the first.
  EXPECT_EQ(Placed<Devoz>()[0]->Object().Require<Placement>().position, TileAt(3, 5));
  Tap("saveButton");
  EXPECT_EQ(Saved(12), first);
}

TEST_F(LevelEditor, ALevelWithoutChainSavesAZeroedOneUnderItsConvertedNumber) {
  OpenEditor();
  TypeInto("levelInputField", "250");
  Tap("saveButton");
  // 250 converts to 86, so the file is Level00086 while the text inside keeps the number the
  // author typed.
  const int file = DataLevelExtractor::ConvertLevel(250);
  ASSERT_NE(file, 250);
  const std::string text = Saved(file);
  EXPECT_NE(text.find(R"("level":250)"), std::string::npos);
  // Without a chain the block is still written, with every value zero, so a level file has the
  // same fields either way.
  EXPECT_NE(
      text.find(R"("chainData":{"hasChain":false,"itemID":0,"devozType":0,"position":{"x":0.0,"y":0.0,"z":0.0}})"),
      std::string::npos);
  EXPECT_NE(text.find(R"("items":[],"cups":[],"movingItems":[],"fruits":[])"), std::string::npos);
}

TEST_F(LevelEditor, ASaveThatCannotBeWrittenSaysSoAndLoadFindsNothing) {
  OpenEditor();
  // A file where the folder should be.
  ASSERT_TRUE(WriteFileAtomically(levels.PathOf("Levels"), "x"));
  Tap("saveButton");
  // Asking rfind to search at position 0 only makes this a test for the prefix.
  EXPECT_EQ(TextOf("savePath").rfind("Could not save to: ", 0), 0u);
  DragFromPalette("Box", TileAt(2, 0));
  Tap("loadButton");
  Wait(0.1f);
  // The box is gone although nothing was loaded: loading clears the board before it knows whether
  // there is a file.
  EXPECT_TRUE(Placed<BaseItem>().empty());
}

TEST_F(LevelEditor, MovingAThingLeavesItsOldTileFreeAndADropOffTheGridDeletesIt) {
  OpenEditor();
  DragFromPalette("Box", TileAt(1, 0));
  DragOnBoard(TileAt(1, 0), TileAt(4, 0));
  // A handle turns false once its object is destroyed, which tells a moved box from one that was
  // deleted and replaced.
  const Handle<BaseItem> moved = Placed<BaseItem>().at(0);
  // Dropping onto the box's old tile is the real check. If that tile still counted the box as its
  // content, it would destroy it now.
  DragFromPalette("Layered Box", TileAt(1, 0));
  Wait(0.1f);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->Object().Position(), TileAt(4, 0));
  EXPECT_EQ(Placed<BaseItem>().size(), 2u);

  // Fixed things stay where they are dropped; loose ones fall.
  DragFromPalette("Rock", TileAt(3, 4));
  Wait(1);
  EXPECT_EQ(Placed<BaseItem>()[1]->Object().Position(), TileAt(1, 0));
  EXPECT_LT(Placed<BaseItem>()[2]->Object().Position().y, TileAt(3, 4).y - 1);

  // This tile does hold the box, so the newcomer replaces it. Three things remain: the layered
  // box, the rock and the ladybird.
  DragFromPalette("Ladybird", TileAt(4, 0));
  Wait(0.1f);
  EXPECT_FALSE(moved);
  // The target lies above the top row, so there is no tile under the drop and the layered box is
  // deleted, which leaves two.
  DragOnBoard(TileAt(1, 0), {0, 9});
  Wait(0.1f);
  EXPECT_EQ(Placed<BaseItem>().size(), 2u);
}

TEST_F(LevelEditor, TheCupPanelGivesTheCupOnlyAPickedFruit) {
  OpenEditor();
  DragFromPalette("Box", TileAt(3, 0));
  DragFromPalette("Cup", TileAt(3, 1));
  Wait(0.5f);
  const Handle<Cup> cup = Placed<Cup>().at(0);
  TapWorld(cup->Object().Position());
  Await("uICupInfoPanel");
  // Nothing has been picked yet, so the cup keeps Size1.
  Tap("uICupInfoPanel/addMissionButton");
  EXPECT_EQ(cup->CupDevozType(), DevozType::Size1);

  Tap("uICupInfoPanel/selectMissionButton");
  Tap("uiSelectMission/Object");
  // This picks an object, not a fruit. The panel must turn it down, or the cup would get an item
  // id that matches no fruit size.
  Tap("missionButton#1");
  Tap("uICupInfoPanel/addMissionButton");
  EXPECT_EQ(cup->CupDevozType(), DevozType::Size1);

  Tap("uICupInfoPanel/selectMissionButton");
  // The picker opens on the fruits, whose tab alone is lit, and shows fewer buttons on a shorter tab.
  const UISelectMission& picker = *Editor().uICupInfoPanel->uiSelectMission;
  EXPECT_EQ(picker.listTabButton[0]->image->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(picker.listTabButton[3]->image->color, kWhite);
  EXPECT_TRUE(IsVisible("missionButton#11"));
  Tap("uiSelectMission/Cup");
  // The shorter tab hides the buttons it does not need but keeps all eleven in the list, so code
  // that walks listMissionButton also meets hidden ones.
  EXPECT_FALSE(IsVisible("missionButton#2"));
  EXPECT_EQ(picker.listMissionButton.size(), 11u);
  EXPECT_FALSE(IsVisible("uiSelectMission/emptyNote"));
  // No avatar is an item, so that tab says it has nothing rather than showing a bare panel.
  Tap("uiSelectMission/Avatar");
  EXPECT_FALSE(IsVisible("missionButton"));
  EXPECT_TRUE(IsVisible("uiSelectMission/emptyNote"));
  Tap("uiSelectMission/Devoz");
  // Buttons are counted from one and follow the fruit sizes, so the third gives Size3.
  Tap("missionButton#3");
  Tap("uICupInfoPanel/addMissionButton");
  EXPECT_EQ(cup->CupDevozType(), DevozType::Size3);
  Tap("uICupInfoPanel/saveButton");
  AwaitGone("uICupInfoPanel");
}

// The panel works on its own list until Save. Close leaves the editor's level untouched, so the
// test looks at panel.missionRequires first and at Editor().levelData afterwards.
TEST_F(LevelEditor, TheLevelPanelEditsACopyThatOnlyItsSaveHandsBack) {
  OpenEditor();
  Tap("levelInfo");
  Tap("uILevelInfoPanel/addMissionButton");
  Tap("uILevelInfoPanel/selectMissionButton");
  Tap("missionButton#4");
  TypeInto("requireMissionAmountInput", "5");
  Tap("uILevelInfoPanel/addMissionButton");
  Rewrite("requireMissionAmountInput", "7");
  UILevelInfoPanel& panel = *Editor().uILevelInfoPanel;
  // Add was tapped twice, but the tap before a fruit was picked left no entry of its own. Retyping
  // the amount changes the existing entry from 5 to 7 instead of adding another.
  ASSERT_EQ(panel.missionRequires.size(), 1u);
  EXPECT_EQ(panel.missionRequires[0].requireAmount, 7);
  EXPECT_EQ(panel.missionRequires[0].itemID, ItemIdOf(DevozType::Size4));
  Tap("uILevelInfoPanel/addMissionButton");
  EXPECT_EQ(panel.missionRequires.size(), 2u);

  Tap("uILevelInfoPanel/closeButton");
  // The panel held two missions when it was closed, and neither reached the editor.
  EXPECT_TRUE(Editor().levelData.missionRequires.empty());
  EXPECT_FALSE(Editor().showInfo);

  Tap("levelInfo");
  Tap("devozSortModeToggle");
  Tap("devozCountToggle");
  Rewrite("moveCountInput", "25");
  Tap("uILevelInfoPanel/saveButton");
  // The sort toggle ends up as the game mode and the count toggle as hasMoveCount; without the
  // latter the 25 moves would not count as a limit.
  EXPECT_EQ(Editor().levelData.gamemode, LevelData::kCardSortLevel);
  EXPECT_TRUE(Editor().levelData.hasMoveCount);
  EXPECT_EQ(Editor().levelData.moveAmount, 25);
  EXPECT_EQ(TextOf("moveCountText"), "25 Moves");
}

TEST_F(LevelEditor, AFrozenCupIsSavedOnceAndItsIceIsNeitherSavedNorDragged) {
  OpenEditor();
  DragFromPalette("Box", TileAt(2, 0));
  DragFromPalette("Cup", TileAt(2, 1));
  Wait(0.5f);
  EXPECT_FALSE(IsVisible("iceButton/armed"));
  Tap("iceButton");
  Wait(0.1f);
  EXPECT_TRUE(IsVisible("iceButton/armed")) << "the armed ice shows on its button";
  TapWorld(Placed<Cup>().at(0)->Object().Position());
  Wait(0.5f);
  EXPECT_FALSE(IsVisible("iceButton/armed")) << "and goes with the freeze";
  const std::vector<Ice*> ice = Placed<Ice>();
  ASSERT_EQ(ice.size(), 1u);
  // The ice is a separate child of the container, on another layer than the things that can be
  // dragged, so a drag starting on it must not carry it off the grid.
  EXPECT_NE(ice[0]->Object().layer, kObjectLayer);
  DragOnBoard(ice[0]->Object().Position(), {0, 9});
  EXPECT_EQ(Placed<Ice>().size(), 1u);

  Tap("saveButton");
  // No number was typed, so the level is saved as 1.
  const LevelData level = FromJson<LevelData>(Saved(1)).value();
  ASSERT_EQ(level.cups.size(), 1u);
  EXPECT_TRUE(level.cups[0].inIce);
  // Only the box. The ice shows up as inIce on the cup; an entry of its own would freeze the cup
  // twice after loading.
  EXPECT_EQ(level.items.size(), 1u);
}

TEST_F(LevelEditor, ExitEmptiesTheBoardAndReturnsToTheMenu) {
  OpenEditor();
  DragFromPalette("Kiwi", TileAt(3, 3));
  Tap("exitButton");
  Await("UIMainMenuScreen");
  // This container belongs to the GameManager and outlives the editor screen, so anything left in
  // it would still be there in the menu.
  EXPECT_EQ(GameManager::Require().levelItemsContainer->ChildCount(), 0);
  EXPECT_EQ(FindComponents<Tile>().size(), 0u);
}

}  // namespace
}  // namespace plumfall
