#pragma once
// The player's levels, scores, login counters and identity, kept in the preferences. DataManager inherits these
// members.

#include <cstdint>
#include <string>
#include <string_view>

namespace plumfall {

class PlayerProgress {
 public:
  [[nodiscard]] static int HighScoreClassicMode();
  static void SetHighScoreClassicMode(int value);
  // The classic mode's board as JSON; empty when no run is under way.
  [[nodiscard]] static std::string ClassicSaveData();
  static void SetClassicSaveData(std::string_view value);
  // The league score that the player was shown last.
  [[nodiscard]] static int lastLeagueScoreDisplay();
  static void SetLastLeagueScoreDisplay(int value);
  [[nodiscard]] static int UnlockedObjects();
  static void SetUnlockedObjects(int value);
  [[nodiscard]] static int TotalObjects();
  static void SetTotalObjects(int value);
  [[nodiscard]] static float TotalMinutePlay();
  static void SetTotalMinutePlay(float value);

  // Days since the first launch, counted from 1.
  [[nodiscard]] static int DayInstall();
  static void SetDayInstall(int value);
  // Days on which the game was played: begun at a launch, or while it ran.
  [[nodiscard]] static int DayLogin();
  static void SetDayLogin(int value);
  // Launches.
  [[nodiscard]] static int SectionLogin();
  static void SetSectionLogin(int value);
  // The day of the daily-reward cycle, from 1 to 7.
  [[nodiscard]] static int DailyLogin();
  static void SetDailyLogin(int value);
  // The cycle day claimed last, or -1.
  [[nodiscard]] static int LastDayRewarded();
  static void SetLastDayRewarded(int value);
  // The first launch, in Unix milliseconds.
  [[nodiscard]] static int64_t FirstTimeJoinGame();
  static void SetFirstTimeJoinGame(int64_t value);
  // When the last new day began, at a launch or while the game ran.
  [[nodiscard]] static int64_t LastTimeJoinGame();
  static void SetLastTimeJoinGame(int64_t value);

  // Remote: which set of building chapters is in use.
  [[nodiscard]] static int CF_ConfigBuildingQuest();
  static void SetCF_ConfigBuildingQuest(int value);
  // Remote: 1 takes the time limits off the levels.
  [[nodiscard]] static int CF_EnableTime();
  static void SetCF_EnableTime(int value);
  // Remote: 1 leads a new player to the classic mode, with every booster unlocked.
  [[nodiscard]] static int CF_ModeNavigation();
  static void SetCF_ModeNavigation(int value);

  // The adventure level.
  [[nodiscard]] static int Level();
  static void SetLevel(int level);
  static void IncreaseLevel();
  [[nodiscard]] static int LevelClassic();
  static void SetLevelClassic(int level);

  // Made at first use.
  [[nodiscard]] static std::string UserId();
  // The bearer token of the event log. It is stored encrypted.
  [[nodiscard]] static std::string access_token();
  static void SetAccessToken(std::string_view token);

  // Advances the launch counter. Once per launch.
  static void CountLaunch();
  // Advances the day counters when the date has moved on since the last day counted. Only as a day begins
  // (GameManager::CatchUpNewDay).
  static void CountDay();
};

}  // namespace plumfall
