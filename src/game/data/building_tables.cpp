/*
 * Describes the chapter records to an Archive and keeps the chapter list in use. That list is
 * built from the packaged chapters plus the optional seasonal one, on the first call of Data or by
 * Initialize. Storing a new seasonal position leaves a list that is already built as it is.
 */
#include "game/data/building_tables.h"

#include <algorithm>

#include "game/data/find_by.h"
#include "game/data/preference.h"
#include "game/data/record_fields.h"

namespace plumfall {
namespace {

constexpr Preference<int> kHalloweenPosition{"hlw_theme_idx", -1};

}  // namespace

void DB_BuildingQuest::Fields(Archive& a) {
  a.Field("description", description);
  a.Field("id", id);
  SpriteField(a, "icon", icon);
  a.Field("require", require);
}

void DB_GroupBuildingQuest::Fields(Archive& a) { a.Field("quests", quests); }

void DB_ChapterQuest::Fields(Archive& a) {
  a.Field("title", title);
  a.Field("id", id);
  a.Field("path", path);
  a.Field("chapterType", chapterType);
  SpriteField(a, "titleChapter", titleChapter);
  SpriteField(a, "bannerChapter", bannerChapter);
  a.Field("groupBuildingQuests", groupBuildingQuests);
  a.Field("giftChapter", giftChapter);
}

void BuildingQuestSO::Fields(Archive& a) {
  a.Field("data", data);
  a.Field("halloween", halloween);
  a.Field("hammerRewardPerLevel", hammerRewardPerLevel);
}

int BuildingQuestSO::HalloweenThemeID() { return kHalloweenPosition.Get(); }
void BuildingQuestSO::SetHalloweenThemeID(int index) { kHalloweenPosition.Set(index); }

void BuildingQuestSO::Initialize(int indexHalloween) {
  // Works on a copy, so data stays as packaged and a repeated Initialize cannot insert the
  // seasonal chapter twice.
  listChapter_ = data;
  if (indexHalloween < 0 || !halloween) return;
  // With 5 packaged chapters, index 2 makes it the third and index 9 is cut to 5, the end.
  listChapter_->insert(listChapter_->begin() + std::min(indexHalloween, static_cast<int>(data.size())), *halloween);
}

const std::vector<DB_ChapterQuest>& BuildingQuestSO::Data() {
  if (!listChapter_) Initialize(HalloweenThemeID());
  return *listChapter_;
}

const DB_ChapterQuest* BuildingQuestSO::GetChapterQuest(int id) { return FindBy(Data(), &DB_ChapterQuest::id, id); }

}  // namespace plumfall
