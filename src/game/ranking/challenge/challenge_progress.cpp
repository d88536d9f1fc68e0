/*
 * Answers the challenge's questions about rounds, totals and time straight from the preferences;
 * nothing is cached, so a call sees the last stored value. SetTimeEndRankChallenge stores the end,
 * the window count and the rival ratio, but leaves the rounds and the best total as they are:
 * ResetRounds and SetScoreHigh change those. The round counter is read together with the replay
 * count and the mark of a whole replay, so code that changes one must keep the others in step.
 */
#include "game/ranking/challenge/challenge_progress.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/saturating.h"
#include "core/time/mg_time.h"
#include "game/data/preference.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

// The keys name saved progress; under a changed key the old value is no longer found.
constexpr Preference<int> kState{"state_mode_ranking_challenge"};
constexpr Preference<int64_t> kTimeEnd{"time_end_rank_challenge_main_mode_ranking_challenge"};
constexpr Preference<int> kRatio{"ratio_in_day_current_mode_ranking_challenge"};
constexpr Preference<int> kRound{"round_play_current_mode_ranking_challenge"};
constexpr Preference<int> kReplays{"turn_play_again_current_mode_ranking_challenge"};
constexpr Preference<int> kBest{"score_hight_mode_ranking_challenge"};
// 1 while the rounds are a bought replay of all four.
constexpr Preference<int> kEveryRoundBought{"replay_all_current_mode_ranking_challenge"};

std::string RoundScoreKey(int index) { return Format("score_round_{}_current_mode_ranking_challenge", index); }

// The window seems to have been open for a while, so that rivals are there already.
int64_t FirstEnd(int64_t now) {
  // Taking 2 hours and 30 minutes off a full day, for example, leaves a first window of 21:30:00.
  const int hoursGone = SharedRandom().Range(1, 3);
  const int minutesGone = SharedRandom().Range(0, 60);
  return ChallengeProgress::AddTime(now, 0, -minutesGone, -hoursGone, 1);
}

// Counts from the start of today, not from the last end, so days without play add nothing. If the
// last window ended at 14:30:20 and this one starts at 10:00, it lasts 28:30:20; started at 20:00,
// it lasts 18:30:20.
int64_t NextEnd(int64_t now, int64_t lastEnd) {
  const DateTime last = DateTime::FromUnixMs(lastEnd);
  return ChallengeProgress::AddTime(DayNumber(now) * kMsPerDay, last.second, last.minute, last.hour, 1);
}

}  // namespace

int ChallengeProgress::StateMode() { return kState.Get(); }
void ChallengeProgress::SetStateMode(int value) { kState.Set(value); }
int64_t ChallengeProgress::TimeCurrent() { return MGTime::GetUtcTime(); }
int64_t ChallengeProgress::TimeEndRankChallenge() { return kTimeEnd.Get(); }
void ChallengeProgress::StoreTimeEndRankChallenge(int64_t value) { kTimeEnd.Set(value); }
int ChallengeProgress::RatioInDay() { return kRatio.Get(); }
void ChallengeProgress::SetRatioInDay(int value) { kRatio.Set(value); }
int ChallengeProgress::RoundPlayCurrent() { return kRound.Get(); }
void ChallengeProgress::SetRoundPlayCurrent(int value) { kRound.Set(value); }
int ChallengeProgress::TurnPlayAgain() { return kReplays.Get(); }
void ChallengeProgress::SetTurnPlayAgain(int value) { kReplays.Set(value); }
// Played normally, the counter passes the last round before any replay is bought, and a replayed round leaves it past
// the last round again; only a bought replay sets it back among the rounds.
bool ChallengeProgress::IsPlayRoundAgain() { return TurnPlayAgain() >= 1 && RoundPlayCurrent() < CountRound; }

// After four normal rounds the counter stands at 4. Buying index 1 again sets it to 1, and
// RakingChallengeMode::TakeRound then moves it to 5, past the last round, so rounds 2 and 3 are
// not opened again.
void ChallengeProgress::BuyRoundAgain(int index) {
  SetTurnPlayAgain(SaturatingAdd(TurnPlayAgain(), 1));
  SetRoundPlayCurrent(index);
}

void ChallengeProgress::BuyEveryRoundAgain() {
  ResetRounds();
  // The mark is set after ResetRounds, which clears it; in the other order the purchase would be
  // lost.
  kEveryRoundBought.Set(1);
}

void ChallengeProgress::ResetRounds() {
  SetRoundPlayCurrent(0);
  SetTurnPlayAgain(0);
  kEveryRoundBought.Set(0);
  for (int round = 0; round < CountRound; ++round) SetScoreRound(round, 0);
}

// The mark of a whole replay stays once its rounds are played; it counts only while a round is left.
bool ChallengeProgress::IsReplayOwed() {
  return IsPlayRoundAgain() || (kEveryRoundBought.Get() == 1 && RoundPlayCurrent() < CountRound);
}

int ChallengeProgress::GetScoreRound(int index) { return Prefs().GetInt(RoundScoreKey(index)); }
void ChallengeProgress::SetScoreRound(int index, int value) { Prefs().SetInt(RoundScoreKey(index), value); }
void ChallengeProgress::SetScoreHigh(int value) { kBest.Set(value); }

void ChallengeProgress::SetTimeEndRankChallenge(bool isInit) {
  // NextEnd needs the previous end, so that is read before the new one overwrites it.
  StoreTimeEndRankChallenge(isInit ? FirstEnd(TimeCurrent()) : NextEnd(TimeCurrent(), TimeEndRankChallenge()));
  SetStateMode(SaturatingAdd(StateMode(), 1));
  SetRatioInDay(SharedRandom().Range(5, 20));
}

std::string ChallengeProgress::TimeStringCurrent() {
  const int64_t left = std::max<int64_t>(SaturatingSubtract(TimeEndRankChallenge(), TimeCurrent()), 0);
  // Hours do not wrap at 24: 123125000 ms give 34, 12 and 05. Parts of a second are dropped, so
  // the last 999 ms already read 00:00:00.
  return Format("{:02}:{:02}:{:02}", left / kMsPerHour, left % kMsPerHour / kMsPerMinute,
                left % kMsPerMinute / kMsPerSecond);
}

int ChallengeProgress::ScoreCurrent() {
  int sum = 0;
  for (int round = 0; round < CountRound; ++round) sum = SaturatingAdd(sum, GetScoreRound(round));
  if (sum > kBest.Get()) SetScoreHigh(sum);
  return sum;
}

int ChallengeProgress::ScoreHigh() {
  // Called for its side effect: SetScoreRound does not touch the best, so a round just stored
  // counts towards it only once the sum is taken.
  ScoreCurrent();
  return kBest.Get();
}

int64_t ChallengeProgress::AddTime(int64_t time, int seconds, int minutes, int hours, int days) {
  return SaturatingAdd(time, seconds * kMsPerSecond + minutes * kMsPerMinute + hours * kMsPerHour + days * kMsPerDay);
}

DateTime ChallengeProgress::TimeSpanToDateTimeUTC(int64_t ms) {
  return DateTime::FromUnixMs(ms).AddMs(Clock().UtcOffsetMs(TimeCurrent()));
}

void ChallengeProgress::DebugRankingChallenge(const std::string& text) { LogInfo("Ranking Challenge {}", text); }

}  // namespace plumfall
