#pragma once
// The challenge's time window and the player's rounds in it, kept in the preferences. RankingChallengeManager inherits
// these members.

#include <cstdint>
#include <string>

#include "base/calendar.h"

namespace plumfall {

// Times are Unix milliseconds.
class ChallengeProgress {
 public:
  static constexpr int CountRound = 4;

  // The number of windows started so far.
  [[nodiscard]] static int StateMode();
  static void SetStateMode(int value);
  [[nodiscard]] static bool IsTutorialRank() { return StateMode() == 0; }

  [[nodiscard]] static int64_t TimeCurrent();
  [[nodiscard]] static int64_t TimeSpawnCurrent() { return TimeCurrent(); }
  [[nodiscard]] static int64_t TimeEndRankChallenge();
  static void StoreTimeEndRankChallenge(int64_t value);
  // Starts a window. The first lasts 21 to 23 hours; each later one ends tomorrow at the last one's time of day.
  static void SetTimeEndRankChallenge(bool isInit);
  // The window has ended, and nothing that was paid for in it is left to play: its result is due.
  [[nodiscard]] static bool IsShowPopupResultRankChallenge() {
    return TimeCurrent() >= TimeEndRankChallenge() && !IsReplayOwed();
  }
  // What is left of the window: "34:12:05".
  [[nodiscard]] static std::string TimeStringCurrent();
  // How many users are drawn, beyond the first, for each rival that joins in this window.
  [[nodiscard]] static int RatioInDay();
  static void SetRatioInDay(int value);

  // The index of the next round. From CountRound up, all are played.
  [[nodiscard]] static int RoundPlayCurrent();
  static void SetRoundPlayCurrent(int value);
  // Single rounds played again since the rounds were reset.
  [[nodiscard]] static int TurnPlayAgain();
  static void SetTurnPlayAgain(int value);
  // A single round has been bought again and has not yet loaded: the round counter points back at it. The payment and
  // the round that it is for are stored in one frame, and the round's start spends both in one, so a quit in between
  // finds the replay still owed, never a run of normal rounds.
  [[nodiscard]] static bool IsPlayRoundAgain();
  static void BuyRoundAgain(int index);
  // Every round has been bought again: the rounds are reset, and those not yet loaded are owed, as a single bought
  // round is, until the last of them loads.
  static void BuyEveryRoundAgain();
  // The rounds reset for a new window or a whole replay; nothing is owed. The best total stays.
  static void ResetRounds();
  // Rounds were paid for and have not loaded: they are played, also once the window has ended, before its result.
  [[nodiscard]] static bool IsReplayOwed();
  [[nodiscard]] static int GetScoreRound(int index);
  static void SetScoreRound(int index, int value);
  // The sum of the rounds, and the window's best sum. Reading either raises the best to the sum.
  static int ScoreCurrent();
  [[nodiscard]] static int ScoreHigh();
  static void SetScoreHigh(int value);

  [[nodiscard]] static int64_t AddTime(int64_t time, int seconds, int minutes, int hours, int days);
  // In the device's zone.
  [[nodiscard]] static DateTime TimeSpanToDateTimeUTC(int64_t ms);
  static void DebugRankingChallenge(const std::string& text);
};

}  // namespace plumfall
