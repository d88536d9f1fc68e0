#pragma once
// The saved progress of the building game, and what follows from it and a chapter's table.

#include <string>
#include <vector>

#include "game/data/building_tables.h"

namespace plumfall {

class Text;

// The chapter being built.
struct DataChapter {
  void Fields(Archive& a);

  [[nodiscard]] bool IsBuilt(int questId) const;

  int id = 0;
  EChapterType chapterType = EChapterType::STORY;
  // Its gift has been granted.
  bool isComplete = false;
  // Quest ids, in the order of building.
  std::vector<int> listObjectComplete;
};

struct DataBuilding {
  void Fields(Archive& a);

  [[nodiscard]] bool HasLeftBehind(int chapterId) const;

  // Part of the file, and always 0.
  int tutorial = 0;
  // The ids of the chapters left behind, in order.
  std::vector<int> chapterComplete;
  DataChapter currentChapter;
};

inline constexpr int kNoGroup = -1;
inline constexpr int kNoQuest = -1;

struct ChapterProgress {
  ChapterProgress(const DB_ChapterQuest& chapter, const DataChapter& saved);

  [[nodiscard]] bool IsAllBuilt() const { return built >= total; }
  [[nodiscard]] float Fraction() const { return total > 0 ? static_cast<float>(built) / static_cast<float>(total) : 0; }
  // "3/7"
  [[nodiscard]] std::string Text() const;

  int built = 0;
  int total = 0;
  // The first group with a quest that is not built, and those of its quests.
  int currentGroup = kNoGroup;
  std::vector<DB_BuildingQuest> openQuests;
};

// "Chapter 2", or "Event", in the player's language also after a change of language.
void ShowChapterLabel(Text& label, const DB_ChapterQuest& chapter);

}  // namespace plumfall
