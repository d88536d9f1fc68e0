#pragma once
// A development tool for levels laid out as a scene of plain objects rather than in the editor's screen: it imports a
// level file's item rows as objects, and exports the scene's objects, found by the tags of its templates, as an
// indented level file. Nothing in the game carries it.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/data/level_data.h"

namespace plumfall {

// An object template, and the tag of the scene objects that stand for it.
struct TaggedTemplate {
  std::string tag;
  Template build;
};

class LevelController final : public Component {
 public:
  // Makes an object for each item row, by its item type, at the top level of the scene.
  void LoadLevel(const std::string& filePath);
  // Writes the active objects that carry a template's tag; false when the file could not be written.
  bool ExportLevel() const;

  // Null for a type outside the list.
  [[nodiscard]] const TaggedTemplate* GetPrefabByItemType(int itemType) const;
  // Its first place in the list, or 0 when it is not there.
  [[nodiscard]] int GetItemTypeFromPrefab(const TaggedTemplate& prefab) const;

  // The packaged level to import as the scene starts.
  std::string levelFilePath = "Levels/Level1";
  // Entry i stands for item type i.
  std::vector<TaggedTemplate> itemPrefabs;
  // Relative to the working folder.
  std::string outputFilePath = "assets/Levels/ExportedLevel.json";
  int level = 0;
  std::vector<MissionRequire> missionRequires;
  // The scene's surroundings; the export leaves them out.
  Handle<GameObject> enviroment;

 private:
  void OnStart() override { LoadLevel(levelFilePath); }
};

}  // namespace plumfall
