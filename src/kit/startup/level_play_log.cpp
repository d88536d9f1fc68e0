/*
 * Begin writes the level's details and an open flag to the preferences, Update adds up playing
 * time while the flag is set, and End reads the details back, reports them and clears the flag.
 * Load restores the flag and the total from the last run, so it must come before anything relies
 * on them. The seconds of an open level are held in memory only: a level closed by the next run is
 * reported with just the time counted in that run.
 */
#include "kit/startup/level_play_log.h"

#include "base/log.h"
#include "base/saturating.h"
#include "core/storage/player_prefs_base.h"
#include "engine/scene/time.h"
#include "kit/ads/ads_helper.h"
#include "kit/startup/kit_reports.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kFollowingKey = "mem_status_play";
constexpr const char* kLevelKey = "mem_lv_play_4_log";
constexpr const char* kModeKey = "mem_mode_play_4_log";
constexpr const char* kDifficultyKey = "mem_dif_play_4_log";
constexpr const char* kTotalSecondsKey = "mem_tot_tim_gpla";
// A time scale below this counts as stopped, so a tiny scale that is not quite zero also halts the
// count.
constexpr float kStoppedTimeScale = 0.00001f;
// A shorter level cannot have changed which special ad rules apply.
constexpr float kNotableSeconds = 10;

void LogLevelEvent(const std::string& mode, int level, const char* word) {
  // Level 7 gives "level_007_play" with no mode, and "level_bonus_007_play" with the mode "bonus".
  KitReports::OnEvent->Emit(Format("level_{}{}{:03}_{}", mode, mode.empty() ? "" : "_", level, word));
}

const char* ResultWord(LevelPassStatus status) {
  using enum LevelPassStatus;
  if (status == Win || status == WinAgain) return "win";
  if (status == Lose || status == LoseAgain) return "lose";
  // End4Re and EndOther both end up as "endother", as would a status that describes a start.
  return status == Skip ? "skip" : "endother";
}

}  // namespace

void LevelPlayLog::Load() {
  totalTimePlayGame_ = PlayerPrefsBase::getInt(kTotalSecondsKey);
  statusCheckFollowPlay_ = Prefs().GetInt(kFollowingKey) == 1;
}

void LevelPlayLog::Update() {
  // The scale only decides whether to count. The time added is unscaled, so slow motion does not
  // shorten the reported duration.
  if (statusCheckFollowPlay_ && Time::Scale() >= kStoppedTimeScale) duarationPlayLv_ += Time::UnscaledDelta();
}

void LevelPlayLog::Begin(int level, LevelPassStatus status, const std::string& where, const std::string& mode,
                         TypeDif difficulty) {
  // Begin carries on after logging: the new record replaces the open one, whose end is then not
  // reported.
  if (statusCheckFollowPlay_) LogError("dodev: Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
  duarationPlayLv_ = 0;
  statusCheckFollowPlay_ = true;
  Prefs().SetInt(kFollowingKey, 1);
  Prefs().SetInt(kLevelKey, level);
  Prefs().SetString(kModeKey, mode);
  Prefs().SetInt(kDifficultyKey, static_cast<int>(difficulty));

  LogLevelEvent(mode, level, "play");
  // A replay sends its own event on top of "play", so "play" counts every start.
  if (status == LevelPassStatus::PlayRe) LogLevelEvent(mode, level, "playre");
  if (status == LevelPassStatus::PlayAgain) LogLevelEvent(mode, level, "playagain");
  KitReports::OnLevel->Emit(level, mode, difficulty, status, 0, where);
}

void LevelPlayLog::End(LevelPassStatus status, const std::string& where) {
  if (!statusCheckFollowPlay_) LogError("dodev: Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
  // The details come from the preferences rather than from members because the level may have been
  // begun in an earlier run.
  const int level = Prefs().GetInt(kLevelKey, 1);
  const std::string mode = Prefs().GetString(kModeKey);
  const auto difficulty = static_cast<TypeDif>(Prefs().GetInt(kDifficultyKey, static_cast<int>(TypeDif::Normal)));
  const int seconds = SaturatingCast<int>(duarationPlayLv_);
  // Only the flag is reset here. The duration is still needed for the ad check below, and Begin
  // sets it back to zero.
  statusCheckFollowPlay_ = false;
  Prefs().SetInt(kFollowingKey, 0);
  totalTimePlayGame_ = SaturatingAdd(totalTimePlayGame_, seconds);
  PlayerPrefsBase::setInt(kTotalSecondsKey, totalTimePlayGame_);

  LogLevelEvent(mode, level, ResultWord(status));
  if (status == LevelPassStatus::WinAgain) LogLevelEvent(mode, level, "winagain");
  if (status == LevelPassStatus::LoseAgain) LogLevelEvent(mode, level, "loseagain");
  KitReports::OnLevel->Emit(level, mode, difficulty, status, seconds, where);
  if (AdsHelper* ads = AdsHelper::Instance(); ads && duarationPlayLv_ > kNotableSeconds) ads->checkChangeSpecialCon();
}

}  // namespace plumfall
