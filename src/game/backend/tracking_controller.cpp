/*
 * Keeps a level's figures in one static record of optional vectors, with a slot for each stage.
 * OnStartGame fills them with zeros; the setters and the clock then write to the current stage's
 * slot, and a write without a vector or slot is dropped. An ending stops the clock, reports, and
 * clears last, so the figures still stand while the report is made.
 */
#include "game/backend/tracking_controller.h"

#include <algorithm>

#include "game/backend/log_event_hub.h"
#include "game/backend/second_counter.h"

namespace plumfall {
namespace {

struct TrackedLevel {
  StageFigures durationsPlays;
  StageFigures totalDurations;
  StageFigures requireTimes;
  StageFigures moveTotals;
  StageFigures moveRemains;
  StageFigures bonus_time;
  StageFigures moveCounts;
  StageFigures playTime;
  bool isPauseGame = false;
  SecondCounter counter;
};

AppStatic<TrackedLevel> level;

// Null while there is no such stage.
int* OfCurrentStage(StageFigures& figures) {
  // As an unsigned number, a negative stage would fail the range check too.
  const auto stage = static_cast<size_t>(TrackingController::CurrentStageLevel());
  return figures && stage < figures->size() ? &(*figures)[stage] : nullptr;
}

void Set(StageFigures& figures, int value) {
  if (int* figure = OfCurrentStage(figures)) *figure = value;
}

void Add(StageFigures& figures, int amount) {
  if (int* figure = OfCurrentStage(figures)) *figure += amount;
}

void EndLevel(LogEvent event, std::string lose_by = {}) {
  level->counter.Stop();
  LogEventHub::LogLevel(event, TrackingController::CurrentLevel(), 0, {}, std::move(lose_by));
  TrackingController::ClearTracking();
}

// Serves both ends of a level: zeros open it, nullopt closes it. The move counts and play time are
// left out because they outlive the level, until the next OnStartGame.
void SetClearable(const StageFigures& value) {
  level->durationsPlays = level->totalDurations = level->requireTimes = value;
  level->moveTotals = level->moveRemains = level->bonus_time = value;
}

}  // namespace

void TrackingController::OnStartGame(int stages) {
  // A negative count would turn into a huge size. Held at 0, it gives vectors that are present but
  // empty, so every write is dropped.
  const std::vector<int> zeros(static_cast<size_t>(std::max(stages, 0)));
  SetClearable(zeros);
  level->moveCounts = level->playTime = zeros;
  level->counter.Stop();
  level->isPauseGame = false;
}

void TrackingController::SetRequireStageLevel(int requireTime, int totalMove) {
  Set(level->requireTimes, requireTime);
  Set(level->moveTotals, totalMove);
}

void TrackingController::LogMove() { Add(level->moveCounts, 1); }
void TrackingController::SetBonusTime(int v) { Add(level->bonus_time, v); }

void TrackingController::StartCountTime() {
  level->counter.Start([] {
    // Ten seconds with two of them paused add 10 here and 8 to the play.
    Add(level->totalDurations, 1);
    if (!level->isPauseGame) Add(level->durationsPlays, 1);
  });
}

void TrackingController::StopCountTime() { level->counter.Stop(); }
void TrackingController::OnPauseGame() { level->isPauseGame = true; }
void TrackingController::OnResumeGame() { level->isPauseGame = false; }

void TrackingController::OnBackToMenu() { EndLevel(LogEvent::level_exit); }
void TrackingController::OnReplay() { EndLevel(LogEvent::level_retry); }

void TrackingController::OnEndGame(bool isWin, std::string lose_by) {
  // Only a finished level touches the streaks; leaving or replaying it does not.
  CountResult(isWin);
  if (isWin) return EndLevel(LogEvent::level_success);
  EndLevel(LogEvent::level_fail, std::move(lose_by));
}

void TrackingController::ClearTracking() { SetClearable(std::nullopt); }

// The getters return references into the live record, so copy any figures that must outlast
// ClearTracking or the next start.
const StageFigures& TrackingController::GetDurationsPlay() { return level->durationsPlays; }
const StageFigures& TrackingController::GetTotalDuration() { return level->totalDurations; }
const StageFigures& TrackingController::GetRequireTimes() { return level->requireTimes; }
const StageFigures& TrackingController::GetTotalMove() { return level->moveTotals; }
const StageFigures& TrackingController::GetMoveCounts() { return level->moveCounts; }
const StageFigures& TrackingController::GetPlayTime() { return level->playTime; }
const StageFigures& TrackingController::GetRemainMove() { return level->moveRemains; }
const StageFigures& TrackingController::GetBonusTime() { return level->bonus_time; }

}  // namespace plumfall
