#include "game/building/building_manager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/format.h"
#include "core/storage/save_load_util.h"
#include "game/backend/log_event_manager.h"
#include "game/data/claim_mark.h"
#include "game/data/data_manager.h"

namespace plumfall {
namespace {

constexpr char kGiftPlace[] = "claim_gift_chapter";
// Names the chapter whose gift is held, from its last build until the progress file has the chapter completed. The
// file of a chapter all built and not completed owes the gift unless the mark says otherwise.
constexpr ClaimMark kChapterGift{"building_gift_held"};
// Names the build whose hammers are spent, from the spend until the progress file holds the object.
constexpr ClaimMark kPaidBuild{"building_build_paid"};

BuildingQuestSO& Table() { return DataManager::Require().BuildingQuestContainer(); }

DataChapter Unbuilt(const DB_ChapterQuest& chapter) { return {chapter.id, chapter.chapterType, false, {}}; }

// Quest ids repeat from chapter to chapter.
std::string BuildName(const DataChapter& chapter, int questId) { return Format("{}:{}", chapter.id, questId); }

}  // namespace

void BuildingManager::ForgetPendingBuild() {
  *CacheBuildingQuestId = kNoQuest;
  *CacheBuildingGroupQuestId = kNoGroup;
}

const std::vector<DB_ChapterQuest>& BuildingManager::Chapters() { return Table().Data(); }

void BuildingManager::OnCreate() {
  Singleton::OnCreate();
  ForgetPendingBuild();
  dataBuilding_ = SaveLoadUtil::LoadData<DataBuilding>(FILE_DATA_BUILDING).value_or(DataBuilding{});
  Table().Initialize(BuildingQuestSO::HalloweenThemeID());
  FitProgressToTable();
  SettlePaidBuild();
}

// A save made with another table may name a chapter that this one lacks: it goes on at the same position, or at the
// end.
void BuildingManager::FitProgressToTable() {
  if (Chapters().empty() || Table().GetChapterQuest(dataBuilding_.currentChapter.id)) return;
  LogWarning("The saved building chapter {} is not in the table", dataBuilding_.currentChapter.id);
  dataBuilding_.currentChapter =
      Unbuilt(Chapters()[std::min(dataBuilding_.chapterComplete.size(), Chapters().size() - 1)]);
}

// A game stopped between a build's spend and its progress file has the object built now. The paid quest is still
// among the open ones.
void BuildingManager::SettlePaidBuild() {
  const DataChapter& chapter = dataBuilding_.currentChapter;
  std::optional<int> paid;
  if (!Chapters().empty()) {
    for (const DB_BuildingQuest& quest : Progress().openQuests) {
      if (kPaidBuild.IsMarked(BuildName(chapter, quest.id))) paid = quest.id;
    }
  }
  kPaidBuild.Settle(paid ? BuildName(chapter, *paid) : "", [&] {
    dataBuilding_.currentChapter.listObjectComplete.push_back(*paid);
    return Save();
  });
}

const DB_ChapterQuest& BuildingManager::CurrentChapter() const {
  const DB_ChapterQuest* chapter = Table().GetChapterQuest(dataBuilding_.currentChapter.id);
  if (!chapter) throw std::logic_error("The building table has no chapters");
  return *chapter;
}

const DB_ChapterQuest* BuildingManager::GetNextChapter() const {
  const size_t next = dataBuilding_.chapterComplete.size() + 1;
  return next < Chapters().size() ? &Chapters()[next] : nullptr;
}

bool BuildingManager::TryBuild(const DB_BuildingQuest& quest) {
  if (DataManager::BuildingHammer() < quest.require) return false;
  *CacheBuildingGroupQuestId = Progress().currentGroup;
  *CacheBuildingQuestId = quest.id;
  DataManager::AddHammer(-quest.require, "building");
  LogEventManager::LogDecoration("main_menu", {{DataManager::typeBuildingHammer, quest.require}});
  BuildObjectComplete(quest.id);
  return true;
}

void BuildingManager::HoldChapterGift() {
  const DataChapter& chapter = dataBuilding_.currentChapter;
  if (chapter.isComplete || kChapterGift.IsMarked(std::to_string(chapter.id))) return;
  const std::vector<DataResource>& gift = CurrentChapter().giftChapter;
  heldGift_ = PendingRewards::Hold(gift, kGiftPlace);
  kChapterGift.Mark(std::to_string(chapter.id));
  LogEventManager::LogClaim(gift, kGiftPlace, LogContext::Adventure());
}

void BuildingManager::GrantChapterGift() {
  if (dataBuilding_.currentChapter.isComplete) return;
  // Held already, unless the game stopped before the last build's preferences were stored or the chapter was built by
  // an older version. After a restart the start has credited it.
  HoldChapterGift();
  PendingRewards::Credit(std::exchange(heldGift_, PendingRewardId::None));
  CompleteChapter();
}

void BuildingManager::BuildObjectComplete(int questId) {
  dataBuilding_.currentChapter.listObjectComplete.push_back(questId);
  // The gift's show comes seconds later, after the object's: a game left meanwhile finds the gift at its next start.
  if (Progress().IsAllBuilt()) HoldChapterGift();
  kPaidBuild.Claim(BuildName(dataBuilding_.currentChapter, questId), [this] { return Save(); });
}

void BuildingManager::CompleteChapter() {
  dataBuilding_.currentChapter.isComplete = true;
  kChapterGift.Claim(std::to_string(dataBuilding_.currentChapter.id), [this] { return Save(); });
}

void BuildingManager::NextBuilding() {
  const DB_ChapterQuest* next = GetNextChapter();
  if (!next) return;
  dataBuilding_.chapterComplete.push_back(dataBuilding_.currentChapter.id);
  dataBuilding_.currentChapter = Unbuilt(*next);
  Save();
}

bool BuildingManager::Save() const { return SaveLoadUtil::SaveData(dataBuilding_, FILE_DATA_BUILDING); }

}  // namespace plumfall
