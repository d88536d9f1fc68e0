#pragma once
// The chapters of the building game, as packaged.

#include <optional>
#include <string>
#include <vector>

#include "core/resources/data_resource.h"
#include "engine/assets/sprite.h"

namespace plumfall {

class Archive;

enum class EChapterType { STORY, EVENT };

// One object to build.
struct DB_BuildingQuest {
  void Fields(Archive& a);

  std::string description;
  // Unique in its chapter, and the index of the object in the chapter's area.
  int id = 0;
  Sprite icon;
  // Hammers.
  int require = 0;
};

// Quests that are offered together.
struct DB_GroupBuildingQuest {
  void Fields(Archive& a);

  std::vector<DB_BuildingQuest> quests;
};

struct DB_ChapterQuest {
  void Fields(Archive& a);

  std::string title;
  int id = 0;
  // The template of the chapter's area.
  std::string path;
  EChapterType chapterType = EChapterType::STORY;
  Sprite titleChapter;
  Sprite bannerChapter;
  std::vector<DB_GroupBuildingQuest> groupBuildingQuests;
  std::vector<DataResource> giftChapter;
};

class BuildingQuestSO {
 public:
  void Fields(Archive& a);

  // Where the seasonal chapter goes in the list; -1 leaves it out.
  [[nodiscard]] static int HalloweenThemeID();
  static void SetHalloweenThemeID(int index);

  // Builds the chapter list in use. A position past the end puts the seasonal chapter last.
  void Initialize(int indexHalloween);
  // The chapter list in use. Initialize invalidates what these two give.
  [[nodiscard]] const std::vector<DB_ChapterQuest>& Data();
  [[nodiscard]] const DB_ChapterQuest* GetChapterQuest(int id);

  std::vector<DB_ChapterQuest> data;
  std::optional<DB_ChapterQuest> halloween;
  int hammerRewardPerLevel = 0;

 private:
  std::optional<std::vector<DB_ChapterQuest>> listChapter_;
};

}  // namespace plumfall
