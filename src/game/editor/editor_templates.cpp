/*
 * Builds the level editor's screen and grid in code and wires the parts into the fields of the
 * components that run them. BuildEditMode is the registered entry: it makes the bars and palettes,
 * then three panels and a single item picker, which the panels share. The panels and the picker
 * start switched off. The grid comes separately through AddEditorGrid, which also frames the board
 * to the room that the bars leave, so bar heights and framing rest on the same constants.
 * EditorPalette filters the item database for the palettes.
 */
#include "game/editor/editor_templates.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/item_objects.h"
#include "game/editor/grid_draw.h"
#include "game/editor/palette_buttons.h"
#include "game/editor/ui_edit_mode.h"
#include "game/editor/ui_fruit_target_panel.h"
#include "game/editor/ui_level_info_panel.h"
#include "game/editor/ui_select_mission.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/items/item_ids.h"
#include "game/play/merge/board_framing.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/merge_board_template.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

// The box is 7 wide; the top row of tiles ends below the lose line and the bottom row stands on the floor.
constexpr GridSize kGridSize{7, 7};
constexpr float kTileSize = 1;
// The grid's centre. Seven rows of 1 reach 3.5 below it, which sets the lower edge of the bottom
// row on the floor; change this with kGridSize or kTileSize.
constexpr float kGridHeight = BoardLayout{}.floor + 3.5f;
constexpr float kRimAboveGrid = 0.7f;
// Both the bar's height and the room that AddEditorGrid keeps above the box, so the two cannot
// drift apart.
constexpr float kTopBarHeight = 330;
// Shared by the palette, the trash strip, the cup and chain panels and the room kept below the
// box.
constexpr float kPaletteHeight = 290;
constexpr float kPaletteButton = 86;
// The starting height of a chain. The chainHeight field opens with the same value as the text 1.0,
// so change both.
constexpr float kDefaultChainHeight = 1;
// As wide as the widest line of the level form, the goal's.
constexpr float kFormRowWidth = 748;
constexpr Color kTileColor = Color::FromHex(0xffffff, 0.3f);
constexpr Color kTileLit = Color::FromHex(0xffd23e, 0.55f);

void BuildTile(GameObject& root) {
  // TileUnder queries this layer alone; on another one the tile would not be found.
  root.layer = kTileLayer;
  auto& tile = root.Add<Tile>();
  // A trigger reports overlaps but pushes nothing, so fruits fall through the tiles. One unit
  // square, as DrawGrid scales the whole tile.
  root.Add<BoxCollider>(Vec2{1, 1}).SetTrigger();
  tile.spriteRenderer = root.Add<SpriteRenderer>(Sprite("theme/rounded"), draw_order::kBehindFruit);
  tile.spriteRenderer->size = Vec2{1, 1};
  // In the order that SetHighLight indexes: normal, then lit.
  tile.colors = {kTileColor, kTileLit};
}

// Fills in the numbers only; the tiles appear when DrawGrid is called. The position is local to
// the mode that AddEditorGrid makes the parent.
void BuildGrid(GameObject& root) {
  auto& grid = root.Add<GridDraw>();
  grid.size = kGridSize;
  grid.tileSize = kTileSize;
  grid.tilePrefab = BuildTile;
  root.SetLocalPosition({0, kGridHeight});
}

// Serves both palettes, so the button type needs an iconImg field. The card takes the presses over
// the full 86, while the icon fills 0.8 of it, 68.8.
template <class Button>
void BuildPaletteButton(GameObject& root) {
  ui::Place(root).Size(kPaletteButton, kPaletteButton);
  auto& button = root.Add<Button>();
  auto& card = root.Add<Image>(Sprite("theme/card"));
  card.raycastTarget = true;
  button.iconImg = ui::Icon(root, "icon", "", kPaletteButton * 0.8f);
}

void BuildMissionButton(GameObject& root) {
  ui::Place(root).Size(130, 130);
  auto& self = root.Add<UISelectMissionButton>();
  const auto button = ui::IconButton(root, "button", "", ui::Tone::Blue).Size(130);
  self.button = button;
  // The button's own icon part, looked up by name; it has no picture until one is set.
  self.iconImg = button.Part<Image>("icon");
}

void BuildPicker(UISelectMission& self, GameObject& root) {
  ui::Place(root).Stretch();
  ui::Dim(root);
  // Room for three rows of the grid; no item type fills more than two.
  const auto panel = ui::Panel(root, "panel").Size(1020, 760);
  ui::TitlePlate(panel, "title", "Pick an item").At(kTop, 0, 10);
  self.closeButton = ui::CloseButton(panel);
  self.tabHolder = ui::Row(panel, "tabHolder", 8).At(kTop, 0, -170);
  // A real button already in the tab row, unlike missionButtonPrefab below, which is a function
  // that builds one.
  self.tabButtonPrefab = ui::TextButton(*self.tabHolder, "Devoz", "Devoz", ui::Tone::Grey).Size(150, 90);
  // Six cells of 130 with five gaps of 16 are 860 wide. Three rows take 422, so from 250 down they
  // end at 672 of the panel's 760.
  self.buttonHolder = ui::Grid(panel, "buttonHolder", 6, {130, 130}, {16, 16}).In(kTop, 0, -250);
  self.emptyNote =
      ui::Label(panel, "emptyNote", "Nothing of this kind to pick", ui::kBody).Width(860).At(kTop, 0, -400);
  self.missionButtonPrefab = BuildMissionButton;
  root.SetActive(false);
}

// The picked item's picture, on a slot that shows where it goes before anything is picked.
ui::Widget<Image> PickedIcon(GameObject& row, float size) {
  const auto slot = ui::Well(row, "slot").Size(size + 20);
  return ui::Icon(slot, "iconMissionImage", "", size);
}

// A named line of a form: its caption on the left, then the controls. The lines share one width and start at
// the left, so that their captions and controls stand in columns.
ui::Widget<LinearLayout> FormRow(GameObject& parent, std::string name, std::string caption) {
  // The caption's 220 and the gap of 24 start the controls at 244 on each line.
  const auto row = ui::Row(parent, std::move(name), 24).Fit(ContentFit::Height).Width(kFormRowWidth).Align(kLeft);
  ui::Label(row, "caption", std::move(caption), ui::kStrong.Sized(46)).Width(220).Align(kLeft);
  return row;
}

void BuildLevelInfoPanel(UILevelInfoPanel& self, GameObject& root, UISelectMission& picker) {
  ui::Place(root).Stretch();
  ui::Dim(root);
  // With room for its title, and smaller on a short screen.
  const auto fit = ui::Make<ShrinkToFit>(root, "fit").Size(1000, 1380);
  // Set 40 low in the 1380 box, the 1260 panel leaves 100 above for the title plate and 20 below.
  const auto panel = ui::Panel(fit, "panel").Size(980, 1260).At(0, -40);
  ui::TitlePlate(panel, "title", "Level").At(kTop, 0, 10);
  self.closeButton = ui::CloseButton(panel);
  const auto form = ui::Column(panel, "form", 22).In(kTop, 0, -150);

  const auto moves = FormRow(form, "moves", "Moves");
  self.devozCountToggle = ui::Checkbox(moves, "devozCountToggle");
  self.moveCountInput = ui::TextField(moves, "moveCountInput", "0", InputContent::Integer).Size(260, 96);
  const auto time = FormRow(form, "time", "Seconds");
  self.toggle = ui::Checkbox(time, "toggle");
  self.timeRemaining = ui::TextField(time, "timeRemaining", "0", InputContent::Integer).Size(260, 96);
  const auto score = FormRow(form, "score", "Score");
  self.scoreCountToggle = ui::Checkbox(score, "scoreCountToggle");
  self.scoreRemaining = ui::TextField(score, "scoreRemaining", "0", InputContent::Integer).Size(260, 96);
  const auto sort = FormRow(form, "sort", "Card sort");
  self.devozSortModeToggle = ui::Checkbox(sort, "devozSortModeToggle");

  const auto goals = ui::Well(form, "goals").Size(860, 150);
  self.holderMission = ui::Row(goals, "holderMission", 16);
  // The line that sets kFormRowWidth: caption 220, button 170, slot 96 + 20 = 116 and field 170
  // with three gaps of 24 make 748. Widen one of them and the constant must follow.
  const auto pick = FormRow(form, "pick", "Goal");
  self.selectMissionButton = ui::TextButton(pick, "selectMissionButton", "Pick", ui::Tone::Blue).Size(170, 100);
  self.iconMissionImage = PickedIcon(pick, 96);
  self.requireMissionAmountInput =
      ui::TextField(pick, "requireMissionAmountInput", "0", InputContent::Integer).Size(170, 96);
  const auto edits = ui::Row(form, "edits", 24);
  self.addMissionButton = ui::TextButton(edits, "addMissionButton", "Add goal", ui::Tone::Blue).Size(300, 110);
  self.clearButton = ui::TextButton(edits, "clearButton", "Clear goals", ui::Tone::Red).Size(300, 110);
  self.saveButton = ui::TextButton(panel, "saveButton", "Save").Size(400, 130).At(kBottom, 0, 110);
  self.uiSelectMission = picker;
  root.SetActive(false);
}

// Over the palette, so that the board stays live while it is open.
void BuildFruitTargetPanel(UIFruitTargetPanel& self, GameObject& root, std::string title, UISelectMission& picker) {
  ui::Place(root).Dock(kBottom, kPaletteHeight);
  // It covers the palette's frame with its own, and keeps its close button on the screen.
  const auto panel = ui::Panel(root, "panel").Stretch();
  ui::Label(panel, "title", std::move(title), ui::kStrong).Width(300).In(kTopLeft, 50, -40).Align(kLeft);
  self.closeButton = ui::CloseButton(panel).At(kTopRight, -70, -36);
  const auto row = ui::Row(panel, "controls", 20).At(0, -36);
  self.iconMissionImage = PickedIcon(row, 90);
  self.selectMissionButton = ui::TextButton(row, "selectMissionButton", "Pick", ui::Tone::Blue).Size(190, 110);
  // The captions part from the field names here: addMissionButton reads Set and saveButton reads
  // Done.
  self.addMissionButton = ui::TextButton(row, "addMissionButton", "Set").Size(190, 110);
  self.clearButton = ui::TextButton(row, "clearButton", "Clear", ui::Tone::Grey).Size(190, 110);
  self.saveButton = ui::TextButton(row, "saveButton", "Done", ui::Tone::Blue).Size(190, 110);
  self.uiSelectMission = picker;
  root.SetActive(false);
}

void BuildTopBar(UIEditMode& self, GameObject& root) {
  const auto bar = ui::Panel(root, "topBar").Dock(kTop, kTopBarHeight);
  const auto file = ui::Row(bar, "file", 14).In(kTop, 0, -36);
  self.levelInputField = ui::TextField(file, "levelInputField", "Level", InputContent::Integer).Size(200, 100);
  self.loadButton = ui::TextButton(file, "loadButton", "Load", ui::Tone::Blue).Size(180, 100);
  self.saveButton = ui::TextButton(file, "saveButton", "Save").Size(180, 100);
  self.levelInfo = ui::TextButton(file, "levelInfo", "Level", ui::Tone::Amber).Size(180, 100);
  self.exitButton = ui::TextButton(file, "exitButton", "Exit", ui::Tone::Red).Size(180, 100);

  const auto tools = ui::Row(bar, "tools", 14).In(kTop, 0, -148);
  const auto ice = ui::IconButton(tools, "iceButton", "items/ice_goal").Size(100);
  self.iceButton = ice;
  // Reaches 8 beyond the button on each side, so it shows as a frame round it. It starts hidden.
  self.iceArmedMark = ui::Art(ice, "armed", "theme/rounded_outline").Stretch({-8}).Tint(ui::kGold).Hidden();
  self.chainButton = ui::IconButton(tools, "chainButton", "items/lock").Size(100);
  self.chainHeight = ui::TextField(tools, "chainHeight", "1.0", InputContent::Decimal).Size(150, 96);
  self.waterButton = ui::IconButton(tools, "waterButton", "items/water_goal").Size(100);
  self.moveCountText = ui::Label(tools, "moveCountText", "0 Moves", ui::kStrong.Sized(44)).Width(190);
  // A fixed width, whatever is put in it. The line is then 100 three times, 150, 190 and 270 with
  // five gaps of 14: 980, the width of savePath below.
  self.holderMission = ui::Row(tools, "holderMission", 8).Fit(ContentFit::None).Size(270, 96);

  self.savePath = ui::Label(bar, "savePath", "", ui::kSmall.Sized(30)).Width(980).In(kBottom, 0, 40);
}

void BuildPalettes(UIEditMode& self, GameObject& root) {
  const auto palette = ui::Panel(root, "palette").Dock(kBottom, kPaletteHeight);
  self.buttonHolder = ui::Row(palette, "buttonHolder", 8).At(0, 52);
  self.buttonDevozHolder = ui::Row(palette, "buttonDevozHolder", 2).At(0, -56);
  // Kept as build functions: no button is made here, and both holders start empty.
  self.buttonPrefab = BuildPaletteButton<UIObjectButton>;
  self.devozButtonPrefab = BuildPaletteButton<UIDevozButton>;

  const auto trash = ui::Art(root, "trashBinRect", "theme/button_red").Dock(kBottom, kPaletteHeight);
  ui::Icon(trash, "icon", "icons/trash", 130).At(-200, 0);
  ui::Label(trash, "caption", "Drop here to delete", ui::kCaption).Width(560).At(110, 0);
  self.trashBinRect = trash;
}

void BuildEditMode(UIEditMode& self, GameObject& root) {
  BuildTopBar(self, root);
  BuildPalettes(self, root);
  self.chainPos = {0, kDefaultChainHeight};

  self.uICupInfoPanel = ui::Make<UICupInfoPanel>(root, "uICupInfoPanel");
  self.uIChainInfoPanel = ui::Make<UIChainInfoPanel>(root, "uIChainInfoPanel");
  self.uILevelInfoPanel = ui::Make<UILevelInfoPanel>(root, "uILevelInfoPanel");
  // One picker for the three panels. It has to exist before their builders run, since each stores
  // it.
  const auto pickerWidget = ui::Make<UISelectMission>(root, "uiSelectMission");
  UISelectMission& picker = *pickerWidget;
  BuildPicker(picker, picker.Object());
  BuildFruitTargetPanel(*self.uICupInfoPanel, self.uICupInfoPanel->Object(), "Cup", picker);
  BuildFruitTargetPanel(*self.uIChainInfoPanel, self.uIChainInfoPanel->Object(), "Chain", picker);
  BuildLevelInfoPanel(*self.uILevelInfoPanel, self.uILevelInfoPanel->Object(), picker);
}

}  // namespace

void RegisterEditorTemplates() { RegisterUI(BuildEditMode); }

std::vector<std::shared_ptr<const ItemObjectSO>> EditorPalette() {
  std::vector<std::shared_ptr<const ItemObjectSO>> offered;
  for (const auto& definition : ItemObjectContainerSO::Items().container) {
    // Both type and id are compared: a fruit or cup with the same number is a different thing and
    // stays offered.
    const bool isIce = definition->itemType == ItemType::Object && definition->itemID == item_id::kIce;
    const bool placeable = definition->itemType == ItemType::Devoz || definition->itemType == ItemType::Object ||
                           definition->itemType == ItemType::Cup;
    if (placeable && !isIce) offered.push_back(definition);
  }
  return offered;
}

// Needs a mode whose framing is already set, since it is written through at once. The room kept is
// 330 above and 290 below.
GridDraw& AddEditorGrid(AdventureMode& mode) {
  // Without the dropper above it, the box alone is framed.
  mode.framing->content.max.y = BoardLayout{}.loseLine + kRimAboveGrid;
  mode.framing->topRoom = kTopBarHeight;
  mode.framing->bottomRoom = kPaletteHeight;
  return Instantiate<GridDraw>(BuildGrid, &mode.Object(), "gridDraw");
}

}  // namespace plumfall
