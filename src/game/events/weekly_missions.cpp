/*
 * Shows a set of weekly missions with a countdown and starts a new set when the week is over. The
 * week's start and the current missions live in the preferences; OnStart loads them and builds a
 * row for each mission, and each update checks the week before it refreshes the timer. Progress is
 * reported through a static function that works on the saved missions alone, so it needs no open
 * popup. The saved copy therefore has to exist before progress can count.
 */
#include "game/events/weekly_missions.h"

#include <algorithm>
#include <cstdio>

#include "base/archive.h"
#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "core/resources/data_resource.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/language/mutil_language.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

int64_t Now() { return Clock().NowMs(); }

// Walks down one name at a time and gives null at the first that is missing. "Star/Star Count"
// looks up "Star", then "Star Count" from position 5 to the end at 15; start becomes 16 and the
// loop ends.
GameObject* ChildAt(GameObject& row, std::string_view path) {
  GameObject* node = &row;
  for (size_t start = 0; node && start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    node = node->Find(path.substr(start, end - start));
    start = end + 1;
  }
  return node;
}

template <class T>
T* PartAt(GameObject& row, std::string_view path) {
  GameObject* node = ChildAt(row, path);
  return node ? node->Get<T>() : nullptr;
}

}  // namespace

// Serves the packaged sets as well as the saved missions, so a field added here also enters the
// player's preferences.
void WeeklyMission::Fields(Archive& a) {
  a.Field("typeMission", typeMission);
  SpriteField(a, "spriteDescription", spriteDescription);
  a.Field("description", description);
  a.Field("amount", amount);
  a.Field("star", star);
  a.Field("progress", progress);
}

void WeeklyMissionSO::Fields(Archive& a) { a.ArrayField("missions", missions); }

void WeeklyMissionController::WeeklyMissionData::Fields(Archive& a) { a.ArrayField("missions", missions); }

std::optional<int64_t> WeeklyMissionController::ParseWeekStart(std::string_view text) {
  DateTime local;
  char tail = 0;
  const std::string copy(text);
  // The extra %c catches trailing text: a clean stamp reads 6 values, the same stamp followed by
  // "Z" reads 7 and is refused. Month 13 would still pass sscanf, so the ranges are left to
  // IsValid. The copy is there because a string_view need not end in a null character.
  const int read = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.year, &local.month, &local.day,
                               &local.hour, &local.minute, &local.second, &tail);
  if (read != 6 || !local.IsValid()) return std::nullopt;
  return Clock().FromLocal(local);
}

// Has to stay in step with ParseWeekStart. Milliseconds are dropped, so a start read back can lie
// up to 999 ms earlier than the one saved.
std::string WeeklyMissionController::FormatWeekStart(int64_t unixMs) {
  const DateTime local = Clock().ToLocal(unixMs);
  return Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour, local.minute,
                local.second);
}

std::string WeeklyMissionController::FormatRemaining(int64_t remainingMs) {
  const int64_t seconds = std::max<int64_t>(0, remainingMs) / 1000;
  // For example, 200000 seconds are 2 days, 55 % 24 = 7 hours, 3333 % 60 = 33 minutes and 20
  // seconds: "02D:07H:33M:20S".
  return Format("{:02}D:{:02}H:{:02}M:{:02}S", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void WeeklyMissionController::OnStart() {
  LoadWeekStartTime();
  InitializeMissions();
}

// The week is checked before the timer shows it, so that the first frame after a week found over late (a window back
// from the background, a start) or a clock set back shows the new week's time, not zeros or more than a week.
void WeeklyMissionController::OnUpdate() {
  CheckWeekReset();
  UpdateTimerUI();
}

void WeeklyMissionController::LoadWeekStartTime() {
  const std::string stored = Prefs().GetString(WeekStartTimeKey);
  if (const std::optional<int64_t> start = stored.empty() ? std::nullopt : ParseWeekStart(stored)) {
    weekStartTime_ = *start;
    return;
  }
  if (!stored.empty()) LogWarning("The week's start \"{}\" cannot be read; the week starts now", stored);
  weekStartTime_ = Now();
  SaveWeekStartTime();
}

void WeeklyMissionController::SaveWeekStartTime() const {
  Prefs().SetString(WeekStartTimeKey, FormatWeekStart(weekStartTime_));
}

void WeeklyMissionController::InitializeMissions() {
  ClearOldMissions();
  if (missionSOList.empty()) return;
  currentMissionSO_ = missionSOList[SharedRandom().Range(0, static_cast<int>(missionSOList.size()))];
  LoadMissionProgress();
  for (const WeeklyMission& mission : currentMissionSO_.missions) {
    GameObject& row = Instantiate(missionPrefab, missionListParent.Get(), "WeeklyMissionRow");
    missionUIElements_.emplace_back(row);
    UpdateMissionUI(mission, row);
  }
  // Written even if nothing has changed, because StaticUpdateMissionProgress gives up when this
  // key is missing.
  SaveCurrentMissionSO();
}

void WeeklyMissionController::LoadMissionProgress() {
  if (!Prefs().HasKey(CurrentMissionKey)) return;
  const std::optional<WeeklyMissionData> saved = FromJson<WeeklyMissionData>(Prefs().GetString(CurrentMissionKey));
  if (!saved || saved->missions.size() != currentMissionSO_.missions.size()) {
    LogWarning("Failed to load mission progress or mission count mismatch");
    return;
  }
  // Replaces the picked missions as a whole, descriptions and targets included, so the random pick
  // does not change a set that is under way.
  currentMissionSO_.missions = saved->missions;
}

void WeeklyMissionController::UpdateMissionUI(const WeeklyMission& mission, GameObject& row) {
  // A target of 0 counts as done and avoids a division by zero. Progress may pass the target: 14
  // of 12 gives about 1.17, which fills the bar to 1 and shows the tick, while the text still
  // reads "14/12".
  const float fill = mission.amount > 0 ? static_cast<float>(mission.progress) / static_cast<float>(mission.amount) : 1;
  if (auto* text = PartAt<Text>(row, "DescriptionText")) text->text = Localised(mission.description, mission.amount);
  if (auto* text = PartAt<Text>(row, "ProgressBar/ProgressText")) {
    text->text = Format("{}/{}", mission.progress, mission.amount);
  }
  if (auto* icon = PartAt<Image>(row, "IconImage")) icon->sprite = mission.spriteDescription;
  if (auto* bar = PartAt<Image>(row, "ProgressBar/ProgressFill")) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  GameObject* count = ChildAt(row, "Star/Star Count");
  if (auto* text = count ? count->Get<Text>() : nullptr) text->text = std::to_string(mission.star);
  const bool done = fill >= 1;
  if (GameObject* check = ChildAt(row, "Star/Checkmark")) check->SetActive(done);
  if (count) count->SetActive(!done);
}

void WeeklyMissionController::UpdateTimerUI() {
  if (timerText) timerText->text = FormatRemaining(weekStartTime_ + kWeekMs - Now());
}

// Weeks follow one another from the first start, so that one found over late (the popup closed, the window away, the
// game closed) ends where it would have ended on screen. A start ahead of the clock (set back, or read in a zone
// further west) would make the week last as long as the clock went back: it starts again from now, with its missions.
void WeeklyMissionController::CheckWeekReset() {
  const int64_t now = Now();
  if (weekStartTime_ > now) {
    weekStartTime_ = now;
    return SaveWeekStartTime();
  }
  if (now < weekStartTime_ + kWeekMs) return;
  // The integer division leaves whole weeks: two and a half weeks after the start it moves on by
  // two, and half a week remains on the timer.
  weekStartTime_ += (now - weekStartTime_) / kWeekMs * kWeekMs;
  SaveWeekStartTime();
  // Has to come before InitializeMissions, which would otherwise load the old week's missions
  // again. It also needs the old set still in place, since that set's size tells how many progress
  // keys to delete.
  ResetMissionProgress();
  InitializeMissions();
}

void WeeklyMissionController::ClearOldMissions() {
  for (const Handle<GameObject>& row : missionUIElements_) {
    if (row) row->Destroy();
  }
  missionUIElements_.clear();
}

void WeeklyMissionController::SaveCurrentMissionSO() const {
  Prefs().SetString(CurrentMissionKey, ToJson(WeeklyMissionData{currentMissionSO_.missions}));
}

void WeeklyMissionController::ResetMissionProgress() const {
  Prefs().DeleteKey(CurrentMissionKey);
  for (size_t i = 0; i < currentMissionSO_.missions.size(); ++i) {
    Prefs().DeleteKey(Format("{}{}", MissionProgressKey, i));
  }
}

void WeeklyMissionController::StaticUpdateMissionProgress(WeeklyMissionEnum missionType, int amount) {
  if (!Prefs().HasKey(CurrentMissionKey)) {
    LogWarning("No saved mission data was found in the preferences");
    return;
  }
  std::optional<WeeklyMissionData> saved = FromJson<WeeklyMissionData>(Prefs().GetString(CurrentMissionKey));
  if (!saved) {
    LogWarning("Failed to deserialize WeeklyMissionData");
    return;
  }
  auto& missions = saved->missions;
  // Finds the first mission of this type. The amount is added whole, without a cap: 9 of 10 plus 3
  // becomes 12, and later reports leave it there.
  const auto found = std::ranges::find(missions, missionType, &WeeklyMission::typeMission);
  if (found != missions.end() && found->progress < found->amount) {
    found->progress += amount;
    SaveMissionProgressStatic(static_cast<int>(found - missions.begin()), found->progress);
  }
  Prefs().SetString(CurrentMissionKey, ToJson(*saved));
}

void WeeklyMissionController::SaveMissionProgressStatic(int index, int progress) {
  Prefs().SetInt(Format("{}{}", MissionProgressKey, index), progress);
}

void WeeklyMissionController::CheckMissionCompletion(const WeeklyMission& mission) const {
  if (mission.progress >= mission.amount) LogInfo("Mission Completed: {}", mission.description);
}

void UIWeeklyMission::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  // The template has to have set `close` by now, since it is used without a check.
  close->onClick.Connect(this, [this] { Hide(); });
}

}  // namespace plumfall
