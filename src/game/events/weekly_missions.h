#pragma once
// Weekly missions: a set of goals for seven days from the first showing, each with a target and a star reward. The
// controller picks a set, restores the saved progress into its own copy of it, shows one row per mission and starts a
// new week when the time is up. Progress is reported through StaticUpdateMissionProgress.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Archive;
class Button;
class Text;

enum class WeeklyMissionEnum {
  Size1 = 0,
  Size2 = 1,
  Size3 = 2,
  Size4 = 3,
  Size5 = 4,
  Size6 = 5,
  Size7 = 6,
  Size8 = 7,
  Size9 = 8,
  Size10 = 9,
  Size11 = 10,
  Zestolos = 11,
  Hammer = 12,
  DestroyVertical = 13,
  DestroyHorizontal = 14,
  BuyHeart = 15,
  BuyDevoz = 16,
  BuyTime = 17,
  Coin = 18,
};

struct WeeklyMission {
  void Fields(Archive& a);

  WeeklyMissionEnum typeMission = WeeklyMissionEnum::Size1;
  Sprite spriteDescription;
  std::string description;
  int amount = 1;
  int star = 0;
  int progress = 0;
};

// One packaged mission set.
struct WeeklyMissionSO {
  void Fields(Archive& a);

  std::vector<WeeklyMission> missions;
};

class WeeklyMissionController : public Component {
 public:
  // The saved record of the set in use.
  struct WeeklyMissionData {
    void Fields(Archive& a);

    std::vector<WeeklyMission> missions;
  };

  static constexpr std::string_view WeekStartTimeKey = "WeekStartTime";
  static constexpr std::string_view MissionProgressKey = "MissionProgress_";
  static constexpr std::string_view CurrentMissionKey = "CurrentMissionSO";
  static constexpr int64_t kWeekMs = 7LL * 24 * 60 * 60 * 1000;

  static void StaticUpdateMissionProgress(WeeklyMissionEnum missionType, int amount);
  static void SaveMissionProgressStatic(int index, int progress);
  // The week's start in the one form that is written: the local "YYYY-MM-DD HH:MM:SS". Null for any other text.
  [[nodiscard]] static std::optional<int64_t> ParseWeekStart(std::string_view text);
  [[nodiscard]] static std::string FormatWeekStart(int64_t unixMs);
  // "06D:23H:59M:59S".
  [[nodiscard]] static std::string FormatRemaining(int64_t remainingMs);

  void CheckMissionCompletion(const WeeklyMission& mission) const;
  [[nodiscard]] const WeeklyMissionSO& CurrentMissionSO() const { return currentMissionSO_; }
  [[nodiscard]] int64_t WeekStartTime() const { return weekStartTime_; }

  // Designer data; every set has the same number of missions.
  std::vector<WeeklyMissionSO> missionSOList;
  // A row with the children "DescriptionText", "IconImage", "ProgressBar/ProgressText", "ProgressBar/ProgressFill",
  // "Star/Star Count" and "Star/Checkmark".
  Template missionPrefab;
  Handle<GameObject> missionListParent;
  Handle<Text> timerText;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void LoadWeekStartTime();
  void SaveWeekStartTime() const;
  void InitializeMissions();
  void LoadMissionProgress();
  static void UpdateMissionUI(const WeeklyMission& mission, GameObject& row);
  void UpdateTimerUI();
  void CheckWeekReset();
  void ClearOldMissions();
  void SaveCurrentMissionSO() const;
  void ResetMissionProgress() const;

  // A copy of the picked set, so that the packaged one keeps its values for a later week.
  WeeklyMissionSO currentMissionSO_;
  std::vector<Handle<GameObject>> missionUIElements_;
  int64_t weekStartTime_ = 0;
};

class UIWeeklyMission : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;

  Handle<Button> close;
  Handle<WeeklyMissionController> controller;
};

}  // namespace plumfall
