/*
 * Maps the building progress to its saved fields and works out from it, with the chapter's table,
 * what is built and what may be built next.
 */
#include "game/building/building_data.h"

#include <algorithm>

#include "base/archive.h"
#include "base/format.h"
#include "engine/ui/text.h"
#include "kit/language/text_mutil.h"

namespace plumfall {

void DataChapter::Fields(Archive& a) {
  // These names are the keys in the save, so a renamed one no longer matches older files.
  a.Field("id", id);
  a.Field("chapterType", chapterType);
  a.Field("isComplete", isComplete);
  a.Field("listObjectComplete", listObjectComplete);
}

bool DataChapter::IsBuilt(int questId) const { return std::ranges::count(listObjectComplete, questId) > 0; }

void DataBuilding::Fields(Archive& a) {
  a.Field("tutorial", tutorial);
  a.Field("chapterComplete", chapterComplete);
  a.Field("currentChapter", currentChapter);
}

bool DataBuilding::HasLeftBehind(int chapterId) const { return std::ranges::count(chapterComplete, chapterId) > 0; }

ChapterProgress::ChapterProgress(const DB_ChapterQuest& chapter, const DataChapter& saved) {
  // Every quest is counted, but only the first unfinished group is opened. With groups {0, 1} and
  // {2} and quest 0 built, the result is 1 of 3, group 0 and open quest 1. Saved ids that the
  // table lacks do not count.
  for (int group = 0; group < std::ssize(chapter.groupBuildingQuests); ++group) {
    for (const DB_BuildingQuest& quest : chapter.groupBuildingQuests[group].quests) {
      ++total;
      if (saved.IsBuilt(quest.id)) {
        ++built;
      } else if (currentGroup == kNoGroup || currentGroup == group) {
        currentGroup = group;
        openQuests.push_back(quest);
      }
    }
  }
}

std::string ChapterProgress::Text() const { return Format("{}/{}", built, total); }

void ShowChapterLabel(Text& label, const DB_ChapterQuest& chapter) {
  if (chapter.chapterType == EChapterType::EVENT) {
    Localise(label, "chapter_event");
  } else {
    // Ids start at 0, the numbers shown at 1.
    Localise(label, "chapter_x", chapter.id + 1);
  }
}

}  // namespace plumfall
