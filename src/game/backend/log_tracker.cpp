/*
 * One static record holds the current play: the counter's callback adds seconds to it and the
 * reports read it. OnStartGame clears it before setting the time limit, since clearing also zeroes
 * that. An ending stops the clock, sends the figures and only then clears them. A revive keeps the
 * figures but stops the clock too, so StartCountTime must follow for the count to go on.
 */
#include "game/backend/log_tracker.h"

#include "game/backend/log_event_manager.h"
#include "game/backend/second_counter.h"

namespace plumfall {
namespace {

struct TrackedPlay {
  int durationPlay = 0;
  int durationTotal = 0;
  int levelTime = 0;
  bool isPauseGame = false;
  SecondCounter counter;
};

AppStatic<TrackedPlay> play;

LevelReport ReportOfLevel() {
  const EGameMode mode = LogTracker::CurrentMode();
  return {.consecutiveWin = LogTracker::ConsecutiveWin(mode),
          .consecutiveLose = LogTracker::ConsecutiveLose(mode),
          .levelTimer = play->levelTime};
}

void StopAndReport(ELogEventName event, std::string reason = {}) {
  play->counter.Stop();
  LevelReport report = ReportOfLevel();
  // Paused seconds do not use up the limit: with a limit of 90, 30 seconds played and 10 paused,
  // 60 remain.
  report.timeRemaining = play->levelTime < 1 ? 0 : play->levelTime - play->durationPlay;
  report.durationPlay = play->durationPlay;
  report.durationTotal = play->durationTotal;
  report.reason = std::move(reason);
  LogEventManager::LogLevel(event, report);
}

void EndPlay(ELogEventName event, std::string reason = {}) {
  StopAndReport(event, std::move(reason));
  LogTracker::ClearTracking();
}

}  // namespace

void LogTracker::OnStartGame(int time) {
  StopCountTime();
  ClearTracking();
  play->levelTime = time;
  play->isPauseGame = false;
  // The start carries the streaks and the limit; its durations stay kNotLogged.
  LogEventManager::LogLevel(ELogEventName::level_play, ReportOfLevel());
}

void LogTracker::StartCountTime() {
  play->counter.Start([] {
    ++play->durationTotal;
    if (!play->isPauseGame) ++play->durationPlay;
  });
}

void LogTracker::StopCountTime() { play->counter.Stop(); }
void LogTracker::OnPauseGame() { play->isPauseGame = true; }
void LogTracker::OnResumeGame() { play->isPauseGame = false; }

void LogTracker::OnContinue(int /*count*/) { StopAndReport(ELogEventName::level_continue); }
void LogTracker::OnBackToMenu() { EndPlay(ELogEventName::level_exit); }
void LogTracker::OnReplay() { EndPlay(ELogEventName::level_retry); }

void LogTracker::OnEndGame(bool isWin, bool setStreak, std::string lose_by) {
  // Must precede the report, which reads the streaks back: a win after two others is sent as 3.
  if (setStreak) CountResult(isWin);
  if (isWin) return EndPlay(ELogEventName::level_success);
  EndPlay(ELogEventName::level_fail, std::move(lose_by));
}

void LogTracker::ClearTracking() {
  play->durationPlay = 0;
  play->durationTotal = 0;
  play->levelTime = 0;
}

int LogTracker::GetDurationsPlay() { return play->durationPlay; }
int LogTracker::GetTotalDuration() { return play->durationTotal; }
int LogTracker::GetLevelTimes() { return play->levelTime; }

}  // namespace plumfall
