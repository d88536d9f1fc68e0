#include "game/ranking/challenge/raking_challenge_mode.h"

#include "base/saturating.h"
#include "engine/ui/input.h"
#include "game/backend/log_tracker.h"
#include "game/data/player_progress.h"
#include "game/play/boosters/booster_handler.h"
#include "game/ranking/challenge/challenge_progress.h"
#include "game/ranking/challenge/config_ranking_challenge.h"
#include "game/ranking/challenge/round_screens.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr int kCountdownSeconds = 3;
constexpr float kEndPopSeconds = 0.05f;

}  // namespace

void RakingChallengeMode::LoadLevel() {
  adBreak.Begin(EGameMode::RANKING, PlayerProgress::Level(), AdBreak::kEndlessLevel);
  TakeRound();
  LogTracker::OnStartGame(0);
  ingameScreen_ = ShowScreen<UIRankingLevelModeScreen>();
  ingameScreen_->SetRankingMode(*this);
  BeginPlay(*ingameScreen_);
  ingameScreen_->UpdateScore(score);

  levelTimer_ = roundSeconds_ = static_cast<float>(ConfigRankingChallenge::Require().GetTimePlayOnTurn());
  ingameScreen_->SetUpTimer(roundSeconds_ > 0);
  if (roundSeconds_ > 0) ingameScreen_->UpdateTimeRemaining(levelTimer_, roundSeconds_);
  ingameScreen_->CountDown(kCountdownSeconds, Guarded([this] { isStartMode_ = true; }));
}

void RakingChallengeMode::TakeRound() {
  turnPlay_ = ChallengeProgress::RoundPlayCurrent();
  // A bought replay is spent here, in the write that counts its round as played.
  const int played = ChallengeProgress::IsPlayRoundAgain() ? ChallengeProgress::CountRound : turnPlay_;
  ChallengeProgress::SetRoundPlayCurrent(SaturatingAdd(played, 1));
}

void RakingChallengeMode::OnUpdate() {
  if (!isStartMode_ || !IsPlaying()) return;
  HandleTimeCount();
  if (isEnded) return;
  adBreak.AdsTimmer();
  if (Input::PointerDown()) isStarted_ = true;
  StepPlay();
}

void RakingChallengeMode::HandleTimeCount() {
  if (!isStarted_ || boosters->IsUsingBooster() || roundSeconds_ <= 0) return;
  levelTimer_ -= Time::Delta();
  ingameScreen_->UpdateTimeRemaining(levelTimer_, roundSeconds_);
  if (levelTimer_ <= 0) OnLose("rank_mode_time_out");
}

void RakingChallengeMode::CollisionBetweenFruitsCallback(Devoz& sender, Devoz& otherfruit) {
  if (!isEnded) ProcessMerge(sender, otherfruit);
}

void RakingChallengeMode::OnScoreChanged(int /*oldScore*/) {
  if (ingameScreen_) ingameScreen_->UpdateScore(score);
  // A combo's bonus may still land after the end.
  if (isEnded) ChallengeProgress::SetScoreRound(turnPlay_, score);
}

void RakingChallengeMode::OnLose(const std::string& reason) {
  if (std::exchange(isEnded, true)) return;
  // A round is not won: it ends with its score, and from this frame on nothing of it acts.
  Decide(LevelOutcome::Lost);
  LogTracker::OnEndGame(false, false, reason);
  // The round's score is stored as the round ends, so that a game left during the pops keeps it.
  ChallengeProgress::SetScoreRound(turnPlay_, score);
  DestroyAllFruits(kEndPopSeconds, [this] {
    Clear();
    ShowScreen<UIEndTurnRanking>()->SetUp(score, turnPlay_);
  });
}

}  // namespace plumfall
