#pragma once
// Aids for authoring chapters: a chapter's progress as a readable file, and markers. The game itself uses none of them.

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/building/building_data.h"

namespace plumfall {

class SaveLoadSystem : public Component {
 public:
  // Writes indented JSON to a file in the data folder and to a preference.
  static void SaveChapterData(const DataChapter& chapter);
  // From the file alone.
  [[nodiscard]] static std::optional<DataChapter> LoadChapterData();
  // By the preference alone.
  [[nodiscard]] static bool HasChapterData();
};

class BuildController : public Component {};

class ChapterController : public Component {
 public:
  std::vector<Handle<GameObject>> listObjects;
};

struct ChapterDataSO {};

}  // namespace plumfall
