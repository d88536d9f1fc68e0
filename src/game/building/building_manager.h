#pragma once
// Owns the building game's progress. The screens read it, and change it only through these operations.

#include <string_view>

#include "core/singleton.h"
#include "game/building/building_data.h"
#include "game/data/pending_rewards.h"

namespace plumfall {

class BuildingManager : public Singleton<BuildingManager> {
 public:
  static constexpr std::string_view FILE_DATA_BUILDING = "data_building.xbmu";

  // The quest just built and its group, on their way to the next opening of the quest popup.
  static inline AppStatic<int, kNoQuest> CacheBuildingQuestId;
  static inline AppStatic<int, kNoGroup> CacheBuildingGroupQuestId;

  static void ForgetPendingBuild();
  // The chapter list in use.
  [[nodiscard]] static const std::vector<DB_ChapterQuest>& Chapters();

  [[nodiscard]] const DataBuilding& GetDataBuilding() const { return dataBuilding_; }
  [[nodiscard]] const DB_ChapterQuest& CurrentChapter() const;
  [[nodiscard]] ChapterProgress Progress() const { return {CurrentChapter(), dataBuilding_.currentChapter}; }
  // Null when no chapter is left.
  [[nodiscard]] const DB_ChapterQuest* GetNextChapter() const;

  // Pays for an open quest and builds it. False, with nothing changed, when the hammers do not cover it. The build that
  // finishes the chapter holds its gift as pending, in the same frame. The spend reaches the disk before the object
  // does, and a start that finds the one without the other builds the object.
  [[nodiscard]] bool TryBuild(const DB_BuildingQuest& quest);
  // Credits the gift that the chapter's last build held, and completes the chapter, unless that has been done.
  void GrantChapterGift();

  // These save at once; the first once the preferences, the chapter's gift among them, are on the disk.
  void CompleteChapter();
  // Does nothing when no chapter is left.
  void NextBuilding();

 protected:
  void OnCreate() override;

 private:
  void FitProgressToTable();
  void SettlePaidBuild();
  // Records a build that the hammers in the preferences have paid for; the chapter's last holds its gift as well.
  void BuildObjectComplete(int questId);
  void HoldChapterGift();
  bool Save() const;

  DataBuilding dataBuilding_;
  PendingRewardId heldGift_ = PendingRewardId::None;
};

}  // namespace plumfall
