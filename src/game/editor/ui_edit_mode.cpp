/*
 * Keeps a level in two forms: levelData, the record that files hold, and the live objects under
 * levelItemContainer. Loading fills the record and builds objects from its rows; saving rebuilds
 * those rows from the container's children, while the goals, the move count and the water flag
 * live in the record alone. On each frame the pointer becomes a press, a hold or a release, which
 * drag an object, freeze it or open the panel of a cup or chain. Initialize has to run first,
 * since it finds the container and connects the buttons.
 */
#include "game/editor/ui_edit_mode.h"

#include "base/archive.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/data_level_extractor.h"
#include "game/data/item_objects.h"
#include "game/editor/edit_board.h"
#include "game/editor/editor_level_files.h"
#include "game/editor/editor_templates.h"
#include "game/editor/mission_displays.h"
#include "game/editor/palette_buttons.h"
#include "game/editor/ui_fruit_target_panel.h"
#include "game/editor/ui_level_info_panel.h"
#include "game/flow/game_manager.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/adventure/ui_require_display.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/cup.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_templates.h"
#include "game/play/items/moving_items.h"
#include "game/play/merge/devoz.h"
#include "game/play/water/water_template.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kGoalSize = 84;
constexpr Color kSavedColor = Color::FromHex(0x2f8a1c);
constexpr Color kFailedColor = Color::FromHex(0xb02525);

Vec3 Flat(Vec2 point) { return {point.x, point.y, 0}; }

// Where the author put it, or where it is if the editor did not put it there.
Vec3 SavedPosition(const GameObject& placed) {
  const auto* placement = placed.Get<Placement>();
  return Flat(placement ? placement->position : placed.Position());
}

// The cup and chain panels write the chosen fruit straight to the object, so the level copy that
// they hand back on a save is dropped.
void DoNothing(const LevelData&) {}

}  // namespace

void OpenLevelEditor(AdventureMode& mode) {
  const Handle<UIEditMode> screen = ShowScreen<UIEditMode>();
  if (!screen) return;
  screen->adventureMode = mode;
  AddEditorGrid(mode).DrawGrid();
}

void UIEditMode::Initialize(UIManager& manager) {
  ScreenUI::Initialize(manager);
  uILevelInfoPanel->Initialize(*this);
  uICupInfoPanel->Initialize(*this);
  uIChainInfoPanel->Initialize(*this);
  requireDisplays.clear();

  levelInfo->onClick.Connect(this, &UIEditMode::ShowLevelInfo);
  saveButton->onClick.Connect(this, &UIEditMode::SaveLevel);
  loadButton->onClick.Connect(this, &UIEditMode::LoadLevel);
  exitButton->onClick.Connect(this, &UIEditMode::Exit);
  iceButton->onClick.Connect(this, &UIEditMode::IceObject);
  chainButton->onClick.Connect(this, &UIEditMode::ChainObject);
  waterButton->onClick.Connect(this, &UIEditMode::WaterObject);
  levelInputField->onValueChanged.Connect(this, &UIEditMode::ChangeLevel);
  chainHeight->onValueChanged.Connect(this, &UIEditMode::ChangeChainHeight);

  levelSelect = 1;
  // A container that was set beforehand is kept. It has to be known before the palette is built,
  // because each button takes it over for the things it makes.
  if (!levelItemContainer) levelItemContainer = GameManager::Require().levelItemsContainer;

  for (const auto& definition : EditorPalette()) {
    const bool isFruit = definition->itemType == ItemType::Devoz;
    GameObject& holder = isFruit ? *buttonDevozHolder : *buttonHolder;
    auto& button =
        Instantiate<UIPaletteButton>(isFruit ? devozButtonPrefab : buttonPrefab, &holder, definition->itemName);
    button.Initialize(*this, *definition);
    button.levelContainer = levelItemContainer;
    palette.push_back(button);
  }
  // Press shows the bin when a drag starts, and Release hides it again.
  trashBinRect->SetActive(false);
}

void UIEditMode::SetUp(AdventureMode& mode) { adventureMode = mode; }

// Text that ParseInt refuses leaves the last number in force, for loading and saving alike.
void UIEditMode::ChangeLevel(const std::string& text) {
  if (const std::optional<int> number = ParseInt(text)) levelSelect = *number;
}

// The height counts from the next ChainObject call on; a chain that is already on the board does
// not move.
void UIEditMode::ChangeChainHeight(const std::string& text) {
  if (const std::optional<float> height = ParseFloat(text)) chainPos.y = *height;
}

void UIEditMode::ClearItem(GameObject& container) const {
  for (GameObject* child : container.Children()) {
    LogInfo("Destroy: {}", child->name);
    child->Destroy();
  }
}

// The record and the board are emptied before the file is read, so when the reading or the parsing
// fails the author is left with an empty level and not with the previous one.
void UIEditMode::LoadLevel() {
  levelData = {};
  ClearItem(*levelItemContainer);
  // SaveLevel converts the number in the same way, so both reach the same file for one typed
  // level.
  const int file = DataLevelExtractor::ConvertLevel(levelSelect);
  const std::optional<std::string> text = EditorLevelFiles::Read(file);
  if (!text) return;
  std::optional<LevelData> level = FromJson<LevelData>(*text);
  if (!level) {
    LogWarning("The editor level {} cannot be read", EditorLevelFiles::PathOf(file));
    return ShowSaveResult("Cannot read: " + EditorLevelFiles::PathOf(file), false);
  }
  levelData = std::move(*level);
  ShowMissionInfo(levelData.missionRequires);
  // These loops walk the lists of levelData itself, so no Initialize call below may add or remove
  // rows in them.
  for (const Items& row : levelData.items) InitializeItem(row);
  for (const CupData& row : levelData.cups) InitializeCup(row);
  for (const MovingObjectData& row : levelData.movingItems) InitializeMovingObject(row);
  InitializeChain(levelData.chainData);
  for (const DevozLVData& row : levelData.fruits) InitializeDevoz(row);
  // WaterObject would return at once here, because the loaded flag is already set, so the water is
  // made directly.
  if (levelData.hasWater) InitializeWater();
  moveCountText->text = Format("{} Moves", levelData.moveAmount);
}

void UIEditMode::InitializeItem(const Items& row) {
  // The chain has a record of its own.
  if (row.itemID == item_id::kChain) return;
  BaseItem* item = SpawnItem(row.itemID, levelItemContainer.Get(), row.position.Xy());
  if (!item) return;
  // SavedPosition looks for this Placement when the level is saved; an object without one is saved
  // where it stands at that moment.
  Placement::Of(item->Object());
  item->inIce = row.inIce;
  if (row.inIce) PutInIce(item->Object());
}

void UIEditMode::InitializeCup(const CupData& row) {
  BaseItem* item = SpawnItem(row.itemID, levelItemContainer.Get(), row.position.Xy());
  if (!item) return;
  Placement::Of(item->Object());
  // An item that has no Cup is still placed; only the row's fruit type is passed over.
  if (auto* cup = item->Object().Get<Cup>()) cup->SetDevozType(row.devozType);
  if (row.inIce) PutInIce(item->Object());
}

void UIEditMode::InitializeMovingObject(const MovingObjectData& row) {
  BaseItem* item = SpawnItem(row.itemID, levelItemContainer.Get(), row.position.Xy());
  if (!item) return;
  Placement::Of(item->Object());
  if (auto* mover = item->Object().Get<MovingObject>()) {
    mover->SetPath(row.startPos.Xy(), row.endPos.Xy());
    mover->speed = row.speed;
  }
}

void UIEditMode::InitializeChain(const ChainData& row) {
  if (!row.hasChain) return;
  BaseItem* item = SpawnItem(item_id::kChain, levelItemContainer.Get(), row.position.Xy());
  if (!item) return;
  Placement::Of(item->Object());
  if (auto* chain = item->Object().Get<ChainMission>()) chain->SetUnlockDevozType(row.devozType);
}

void UIEditMode::InitializeDevoz(const DevozLVData& row) {
  // A type without a definition makes no fruit, and since a save collects rows from the objects,
  // its row is then gone from the record.
  const DevozItemObjectSO* definition = ItemObjectContainerSO::Fruits().GetDevoz(row.devozType);
  Devoz* fruit = definition ? definition->Instantiate<Devoz>(levelItemContainer.Get()) : nullptr;
  if (!fruit) return;
  // The fruit is built from its definition and not by SpawnItem, so its layer is set here. Press
  // finds things to drag on this layer only.
  fruit->Object().layer = kObjectLayer;
  fruit->Object().SetPosition(row.position.Xy());
  Placement::Of(fruit->Object());
  fruit->Initialize();
  fruit->EnablePhysic();
  if (row.inIce) PutInIce(fruit->Object());
}

void UIEditMode::InitializeWater() { Instantiate(BuildWater, levelItemContainer.Get(), "Water"); }

// Empties just what SaveItemToLevelData collects again from the board. The goals, the limits and
// hasWater are not rebuilt there, so clearing them here would lose them from the saved file.
void UIEditMode::ClearItemFromData() {
  levelData.items.clear();
  levelData.cups.clear();
  levelData.fruits.clear();
  levelData.movingItems.clear();
  levelData.chainData = {};
}

// Sorts the container's direct children by component and id. Cups, movers and the chain have
// records of their own, and an item that matches none of these becomes a plain row. Children are
// only read, so a save leaves the board as it was.
void UIEditMode::SaveItemToLevelData() {
  ClearItemFromData();
  // Load makes the chain after the other items, so its rows go last and a level saved again keeps its order.
  std::vector<Items> chains;
  for (const GameObject* child : levelItemContainer->Children()) {
    const Vec3 position = SavedPosition(*child);
    if (const auto* item = child->Get<BaseItem>()) {
      // This test comes first so that an ice block does not fall through to the plain items.
      if (item->id == item_id::kIce) {
        // Play makes the ice from the frozen thing's flag.
      } else if (const auto* cup = child->Get<Cup>(); cup && item->id == item_id::kCup) {
        // Component and id must both match; a Cup under another id goes on to the tests below.
        levelData.cups.push_back({item->id, cup->CupDevozType(), position, item->inIce});
      } else if (const auto* mover = child->Get<MovingObject>(); mover && item->id == item_id::kMover) {
        // The ends of the path are stored as local positions, the form in which
        // InitializeMovingObject hands them back to SetPath.
        levelData.movingItems.push_back({item->id, position, Flat(mover->startPoint->LocalPosition()),
                                         Flat(mover->endPoint->LocalPosition()), mover->speed});
      } else if (const auto* chain = child->Get<ChainMission>(); chain && item->id == item_id::kChain) {
        chains.push_back({item->id, ItemType::Object, position, item->inIce});
        // The record has room for one chain, so with several on the board the last child decides
        // it. The row in items is skipped on loading, and the chain is made from this record.
        levelData.chainData = {true, item->id, chain->chainUnlockDevozType(), position};
      } else {
        levelData.items.push_back({item->id, ItemType::Object, position, item->inIce});
      }
    }
    // A fruit is recognised by its Devoz alone, outside the item test. A child with neither
    // component leaves no row.
    if (const auto* fruit = child->Get<Devoz>()) levelData.fruits.push_back({fruit->devozType, position, fruit->inIce});
  }
  levelData.items.insert(levelData.items.end(), chains.begin(), chains.end());
}

// The rows and the level number have to be in levelData before it is turned into JSON. The number
// inside the record is the typed one, while the file is named by the converted one.
void UIEditMode::SaveLevel() {
  SaveItemToLevelData();
  levelData.level = levelSelect;
  const int file = DataLevelExtractor::ConvertLevel(levelSelect);
  const std::string path = EditorLevelFiles::PathOf(file);
  if (!EditorLevelFiles::Write(file, ToJson(levelData))) {
    LogWarning("The editor could not save {}", path);
    return ShowSaveResult("Could not save to: " + path, false);
  }
  LogInfo("Data saved to: {}", path);
  ShowSaveResult("Data saved to: " + path, true);
}

void UIEditMode::ShowSaveResult(const std::string& message, bool saved) const {
  savePath->text = message;
  savePath->color = saved ? kSavedColor : kFailedColor;
}

void UIEditMode::ShowMissionInfo(const std::vector<MissionRequire>& goals) {
  // The namespace is needed: inside the class the plain name finds this member, which hides the
  // free function.
  plumfall::ShowMissionInfo(requireDisplays, goals, [this] {
    return Handle<UIRequireDisplay>(ui::RequireDisplay(*holderMission, "require", kGoalSize));
  });
}

void UIEditMode::ShowLevelInfo() {
  // Keeps OnUpdate from handling the board. UILevelInfoPanel::Close clears it, so each way out of
  // that panel has to pass through there.
  showInfo = true;
  auto applyEdit = [this](const LevelData& edited) {
    ShowMissionInfo(edited.missionRequires);
    moveCountText->text = Format("{} Moves", edited.moveAmount);
    // The panel hands back its whole copy, so all fields are replaced. The board rows in it may be
    // older than the objects, but the next save collects them anew.
    levelData = edited;
  };
  uILevelInfoPanel->Active(levelData, Guarded(applyEdit));
}

// The ice stays armed until something is frozen: a press on an empty spot does not use it up.
void UIEditMode::IceObject() { freezeObject = true; }

void UIEditMode::ChainObject() {
  BaseItem* chain = SpawnItem(item_id::kChain, levelItemContainer.Get(), chainPos);
  if (chain) Placement::Of(chain->Object());
}

void UIEditMode::WaterObject() {
  // One body of water fills the box; the flag is all that is saved.
  if (std::exchange(levelData.hasWater, true)) return;
  InitializeWater();
}

// Nothing is written here, so edits since the last save go with the objects.
void UIEditMode::Exit() {
  ClearItem(*levelItemContainer);
  GameManager::Require().BackToMenu(false);
}

bool UIEditMode::RectContainsMousePosition(const GameObject& rect) {
  // LocalRect is in the object's own space, so the pointer is taken from the screen to the
  // interface and then into that space before the two are compared.
  const Vec2 point = rect.InverseTransformPoint(ScreenToInterface(Input::PointerPosition()));
  const Rect area = rect.LocalRect();
  // The lower edges count and the upper ones do not: a width from 0 to 100 holds 0 but not 100, so
  // two areas that share an edge never both hold the pointer.
  return point.x >= area.min.x && point.y >= area.min.y && point.x < area.max.x && point.y < area.max.y;
}

void UIEditMode::OnUpdate() {
  if (iceArmedMark) iceArmedMark->SetActive(freezeObject);
  // The mark above is still refreshed while the panel is open.
  if (showInfo || !levelItemContainer) return;
  const Vec2 point = PointerInWorld();
  if (Input::PointerDown()) {
    if (AdventureMode::IsPointerOverUIObject()) return LogInfo("Ui");
    Press(point);
  }
  // Press runs before this, so an object picked up in this frame is already moved to the pointer.
  if (Input::PointerHeld() && objSelect) Hold(point);
  if (Input::PointerUp()) Release(point);
}

// Looks under the pointer twice: first on the object layer, for something to freeze or drag, then
// on the layers of the default query, where the tag of the touched part picks a panel. One press
// can do both, so a cup may be picked up while its panel opens.
void UIEditMode::Press(Vec2 point) {
  GameObject& container = *levelItemContainer;
  if (Collider* hit = Physics::OverlapPoint(point, {.layers = LayerBit(kObjectLayer)})) {
    GameObject* placed = PlacedRoot(hit->Object(), container);
    if (placed && std::exchange(freezeObject, false)) {
      // Frozen, it is hidden inside its block: there is nothing left to drag.
      PutInIce(*placed);
    } else if (placed) {
      objSelect = placed;
      // With physics off, Hold alone decides where the object is until Release.
      DisablePhysic(*placed);
      trashBinRect->SetActive(true);
    }
  }
  Collider* hit = Physics::OverlapPoint(point);
  if (!hit) return;
  GameObject& touched = hit->Object();
  GameObject* placed = PlacedRoot(touched, container);
  if (!placed) return;
  // The tag belongs to the part that was touched, while the panel needs the placed object, as it
  // looks there for the Cup.
  if (touched.tag == Cup::kTag) {
    cupObject = placed;
    uICupInfoPanel->Active(levelData, DoNothing);
  } else if (touched.tag == ChainMission::kLockTag) {
    chainObject = placed;
    uIChainInfoPanel->Active(levelData, DoNothing);
  } else if (touched.tag == Devoz::kTag && std::exchange(freezeObject, false)) {
    // exchange reads and clears the flag in one step, so ice spent in the first lookup cannot be
    // spent again here.
    PutInIce(*placed);
  } else if (touched.tag == Devoz::kTag) {
    devoz = placed;
  }
}

void UIEditMode::Hold(Vec2 point) {
  objSelect->SetPosition(point);
  tileSelect_.Follow(point);
}

void UIEditMode::Release(Vec2 point) {
  if (objSelect) {
    // The tile alone decides: over one the object is seated and gets its physics back, and
    // anywhere else it is removed. The bin test further down only writes to the log.
    if (Tile* tile = TileUnder(point)) {
      tile->SetObject(*objSelect);
      EnablePhysic(*objSelect);
      Placement::Of(*objSelect);
    } else {
      RemovePlaced(*objSelect);
    }
    if (RectContainsMousePosition(*trashBinRect)) LogInfo("Hit trash");
  }
  tileSelect_.Clear();
  trashBinRect->SetActive(false);
  // OnUpdate takes a filled handle for a running drag, so it has to be emptied on each release.
  objSelect = nullptr;
}

}  // namespace plumfall
