/*
 * Checks two scene tools of the editor on a bare stage: the grid that lays out tiles and the
 * controller that turns a level file into objects and back. Tiles are tested for their position
 * and number, and for which object they still hold after it moved on. The controller imports when
 * the scene starts, so its fields are set before the first RunFrame(); exporting is a separate
 * call that scans the stage for tagged objects. Templates in these tests are empty builders, since
 * only their tag and place in the list matter.
 */
#include <gtest/gtest.h>

#include "base/archive.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "game/editor/grid_draw.h"
#include "game/editor/level_controller.h"
#include "platform/files.h"
#include "support/log_watch.h"
#include "support/stage_test.h"
#include "support/temp_folder.h"

namespace plumfall {
namespace {

// The trigger collider gives TileUnder something to hit without blocking what lies on the tile.
void BuildTestTile(GameObject& root) {
  root.layer = kTileLayer;
  root.Add<Tile>();
  root.Add<BoxCollider>(Vec2{1, 1}).SetTrigger();
}

// DrawGrid() reads the size and the template, so it comes last. The stage owns the grid, and the
// reference is good until the grid is destroyed.
GridDraw& MakeGrid(GridSize size, float tileSize) {
  auto& grid = GameObject::Create("grid").Add<GridDraw>();
  grid.size = size;
  grid.tileSize = tileSize;
  grid.tilePrefab = BuildTestTile;
  grid.DrawGrid();
  return grid;
}

std::vector<Tile*> TilesOf(const GridDraw& grid) { return grid.Object().GetAllInChildren<Tile>(); }

using GridLayout = StageTest;

TEST_F(GridLayout, TilesLieSymmetricAboutTheGridInRowsFromTheBottom) {
  struct Case {
    GridSize size;
    float tileSize;
    std::vector<float> xs;
    std::vector<float> ys;
  };
  // The first centre lies half of (count - 1) tiles before the middle: four tiles of size 1 start
  // at -1.5, five of size 2 at -4. A grid without columns has no tiles, so the loop below never
  // divides by zero.
  for (const Case& c : std::initializer_list<Case>{{{4, 3}, 1, {-1.5f, -0.5f, 0.5f, 1.5f}, {-1, 0, 1}},
                                                   {{5, 5}, 2, {-4, -2, 0, 2, 4}, {-4, -2, 0, 2, 4}},
                                                   {{1, 1}, 1, {0}, {0}},
                                                   {{0, 3}, 1, {}, {}}}) {
    const GridDraw& grid = MakeGrid(c.size, c.tileSize);
    const std::vector<Tile*> tiles = TilesOf(grid);
    ASSERT_EQ(tiles.size(), c.xs.size() * c.ys.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
      const size_t column = i % c.xs.size();
      const size_t row = i / c.xs.size();
      EXPECT_EQ(tiles[i]->index, static_cast<int>(i));
      EXPECT_EQ(tiles[i]->Object().LocalPosition(), (Vec2{c.xs[column], c.ys[row]}));
      // Drawn at nine tenths of its size, so a gap shows between neighbours while the spacing
      // stays at the full size.
      EXPECT_FLOAT_EQ(tiles[i]->Object().LocalScale().x, 0.9f * c.tileSize);
    }
    grid.Object().Destroy();
    // Lets the destruction take effect before the next grid is made.
    RunFrame();
  }
}

TEST_F(GridLayout, ATileForgetsWhatWasMovedOnAndStillReplacesWhatItHolds) {
  const std::vector<Tile*> tiles = TilesOf(MakeGrid({4, 3}, 1));
  // In a grid four wide, tile 6 is column 2 of row 1, at (0.5, 0), and tile 7 is its right
  // neighbour.
  Tile& first = *tiles[6];
  Tile& second = *tiles[7];
  GameObject& moved = GameObject::Create("moved");
  first.SetObject(moved);
  EXPECT_EQ(moved.Position(), (Vec2{0.5f, 0}));
  second.SetObject(moved);
  EXPECT_EQ(moved.Position(), (Vec2{1.5f, 0}));

  const Handle<GameObject> movedHandle = moved;
  // The first tile has to have let go of the object when the second took it. Otherwise this drop
  // would destroy something that now lies elsewhere.
  first.SetObject(GameObject::Create("dropped"));
  RunFrame();
  EXPECT_TRUE(movedHandle);

  // The second tile still holds the object, so here the replacement does destroy it.
  second.SetObject(GameObject::Create("replacing"));
  RunFrame();
  EXPECT_FALSE(movedHandle);
  // Tile 7 reaches from 1.05 to 1.95 across and 0.45 up and down, so this point is inside it
  // although off its centre.
  EXPECT_EQ(TileUnder({1.4f, 0.3f}), &second);
  EXPECT_EQ(TileUnder({9, 9}), nullptr);
}

class ExportTool : public StageTest {
 protected:
  static void BuildMarker(GameObject&) {}
  static void BuildOther(GameObject&) {}

  // Nothing is imported yet when this returns: a test can still change the fields before
  // RunFrame(), or call LoadLevel itself.
  LevelController& MakeTool(std::vector<TaggedTemplate> prefabs) {
    auto& tool = GameObject::Create("tool").Add<LevelController>();
    tool.levelFilePath = "Levels/Level_1/Level00003";
    tool.itemPrefabs = std::move(prefabs);
    tool.outputFilePath = folder.Path() + "/Levels/ExportedLevel.json";
    return tool;
  }

  static GameObject& Tagged(std::string name, std::string tag, Vec2 at) {
    GameObject& object = GameObject::Create(std::move(name));
    object.tag = std::move(tag);
    object.SetPosition(at);
    return object;
  }

  TempFolder folder;
};

TEST_F(ExportTool, ImportsItemRowsByTheirTypeAsTheSceneStarts) {
  MakeTool({{"Fruit", BuildMarker}, {"Box", BuildMarker}});
  RunFrame();
  GameObject* box = FindObject("Object1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Position(), (Vec2{-3, -2.88f}));
  int imported = 0;
  // The level's five rows give objects of the same name. FindObject returns just one of them,
  // hence the count over the root's children.
  for (const GameObject* object : Stage::Get().Root().Children()) imported += object->name == "Object1";
  EXPECT_EQ(imported, 5);
}

TEST_F(ExportTool, ARowWithoutTemplateOrAMissingFileIsReportedAndMakesNothing) {
  LevelController& tool = MakeTool({{"Fruit", BuildMarker}});
  tool.LoadLevel(tool.levelFilePath);
  // One error for each row. A row's item type is its place in itemPrefabs, and with a single
  // template there is nothing at Object's place, 1.
  EXPECT_EQ(TakeLoggedErrors("Prefab not found for item type: Object"), 5);
  tool.LoadLevel("Levels/Nowhere");
  EXPECT_EQ(TakeLoggedErrors("Level file not found at path: Levels/Nowhere"), 1);
  EXPECT_EQ(FindObject("Object1"), nullptr);
}

TEST_F(ExportTool, ExportsActiveTaggedObjectsOnceForEachTemplateOfTheirTag) {
  LevelController& tool = MakeTool({{"Fruit", BuildOther}, {"Box", BuildMarker}, {"Box", BuildOther}});
  // A path that leads nowhere keeps the import from adding objects that would then be exported
  // too. Its error is expected and is taken out of the log below.
  tool.levelFilePath = "Levels/Nowhere";
  tool.level = 7;
  tool.missionRequires = {{1, ItemType::Object, 3}};
  const GameObject& box = Tagged("box", "Box", {1, 2});
  Tagged("hidden", "Box", {3, 4}).SetActive(false);
  Tagged("untagged", "", {5, 6});
  RunFrame();
  TakeLoggedErrors("Level file not found");

  ASSERT_TRUE(tool.ExportLevel());
  const std::string text = ReadFile(tool.outputFilePath).value();
  EXPECT_NE(text.find("\n  "), std::string::npos);
  const LevelData exported = FromJson<LevelData>(text).value();
  EXPECT_EQ(exported.level, 7);
  ASSERT_EQ(exported.missionRequires.size(), 1u);
  // One active object, two entries: both Box templates match its tag. The hidden and the untagged
  // object give none. The type comes from the template's place in the list, Object for index 1 and
  // Ice for index 2.
  ASSERT_EQ(exported.items.size(), 2u);
  EXPECT_EQ(exported.items[0].itemType, ItemType::Object);
  EXPECT_EQ(exported.items[1].itemType, ItemType::Ice);
  // The exported id is the object's index in the scene, not the id of an item definition.
  EXPECT_EQ(exported.items[0].itemID, static_cast<int>(box.Id().index));
  EXPECT_EQ(exported.items[0].position, (Vec3{1, 2, 0}));

  // No object carries this tag. The export still succeeds and replaces the file with one that has
  // an empty item list.
  tool.itemPrefabs = {{"Rock", BuildMarker}};
  ASSERT_TRUE(tool.ExportLevel());
  EXPECT_TRUE(FromJson<LevelData>(ReadFile(tool.outputFilePath).value())->items.empty());
}

}  // namespace
}  // namespace plumfall
