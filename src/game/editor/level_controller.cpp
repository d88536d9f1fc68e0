/*
 * Reads a level file into objects on the stage and writes the stage's tagged objects out as a
 * level file. The position of an entry in itemPrefabs is its item type number, and both directions
 * rest on that: loading picks the entry by number, exporting finds the number from the entry.
 */
#include "game/editor/level_controller.h"

#include <functional>

#include "base/archive.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/stage.h"
#include "platform/files.h"

namespace plumfall {
namespace {

// Depth first. An inactive object, or one being destroyed, takes everything beneath it out of the
// walk.
void VisitActive(const GameObject& parent, const std::function<void(const GameObject&)>& visit) {
  for (const GameObject* child : parent.Children()) {
    if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
    visit(*child);
    VisitActive(*child, visit);
  }
}

}  // namespace

void LevelController::LoadLevel(const std::string& filePath) {
  const std::optional<std::string> text = Assets::Find(filePath);
  if (!text) return LogError("Level file not found at path: {}", filePath);
  const std::optional<LevelData> record = FromJson<LevelData>(*text);
  if (!record) return LogError("The level file {} cannot be read", filePath);
  for (const Items& row : record->items) {
    const TaggedTemplate* prefab = GetPrefabByItemType(static_cast<int>(row.itemType));
    if (!prefab) {
      // An unknown type costs only its own row; the rows after it are still made.
      LogError("Prefab not found for item type: {}", EnumToText(row.itemType));
      continue;
    }
    GameObject& made = Instantiate(prefab->build, nullptr, Format("{}{}", EnumToText(row.itemType), row.itemID));
    made.SetPosition(row.position.Xy());
  }
}

bool LevelController::ExportLevel() const {
  LevelData record;
  record.level = level;
  record.missionRequires = missionRequires;
  for (const TaggedTemplate& prefab : itemPrefabs) {
    const auto itemType = static_cast<ItemType>(GetItemTypeFromPrefab(prefab));
    // One walk of the whole stage for each entry, so the rows come out grouped by entry and not in
    // stage order.
    VisitActive(Stage::Get().Root(), [&](const GameObject& object) {
      if (object.tag != prefab.tag) return;
      const Vec2 position = object.Position();
      record.items.push_back({static_cast<int>(object.Id().index), itemType, {position.x, position.y, 0}, false});
    });
  }
  if (!WriteFileAtomically(outputFilePath, ToJson(record, {.layout = JsonLayout::Indented}))) {
    LogWarning("The level could not be exported to {}", outputFilePath);
    return false;
  }
  LogInfo("Level exported to {}", outputFilePath);
  return true;
}

const TaggedTemplate* LevelController::GetPrefabByItemType(int itemType) const {
  // Types come from files, so a number outside the list gives null, not a read past its end.
  if (itemType < 0 || itemType >= static_cast<int>(itemPrefabs.size())) return nullptr;
  return &itemPrefabs[static_cast<size_t>(itemType)];
}

int LevelController::GetItemTypeFromPrefab(const TaggedTemplate& prefab) const {
  using Builder = void (*)(GameObject&);
  // target gives null unless build holds a plain function; other templates match only by being the
  // very entry of the list.
  const Builder* wanted = prefab.build.target<Builder>();
  const auto isIt = [&](const TaggedTemplate& entry) {
    if (&entry == &prefab) return true;
    const Builder* builder = entry.build.target<Builder>();
    return wanted && builder && *wanted == *builder && entry.tag == prefab.tag;
  };
  for (size_t i = 0; i < itemPrefabs.size(); ++i) {
    if (isIt(itemPrefabs[i])) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace plumfall
