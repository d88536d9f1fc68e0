#pragma once
// A whole-game fixture for the daily challenge.

#include "game/ranking/challenge/config_ranking_challenge.h"
#include "game/ranking/challenge/ranking_challenge_manager.h"
#include "support/log_watch.h"
#include "support/merge_test.h"

namespace plumfall {

class ChallengeTest : public MergeTest {
 protected:
  using Challenge = RankingChallengeManager;

  // From the launch, through the rules, to the screen of the first window.
  void StartChallenge(std::string_view remoteConfig = {}) {
    LaunchInMenu(kAllBoostersLevel, [&] { ConfigRankingChallenge::SetCF_DataConfigRanking(remoteConfig); });
    TapWhenReady("tournamentButton");
    TapWhenReady("btn_Start");
  }

  void Reopen() {
    TapWhenReady("btn_Close");
    AwaitQuietMenu();
    TapWhenReady("tournamentButton");
  }

  // As if the first rounds had been played with those scores.
  void SkipRounds(const std::vector<int>& scores) {
    for (int round = 0; round < std::ssize(scores); ++round) Challenge::SetScoreRound(round, scores[round]);
    Challenge::SetRoundPlayCurrent(static_cast<int>(scores.size()));
    Reopen();
  }

  void JoinRound() {
    TapWhenReady("btn_Join");
    AwaitBoard();
  }

  void EndRoundByPause() {
    TapWhenReady("pauseButton");
    TapWhenReady("mainMenuButton");
    Await("UIEndTurnRanking");
  }

  // Goes on from the end screen, past the interstitial if one shows.
  void ReturnFromRound() {
    TapWhenReady("homeBtn");
    Wait(0.5f);
    if (IsVisible("TestAd")) TapWhenReady("closeAdButton");
    Await("UIMainScreenRankingChallenge");
  }

  void PassTheEnd(int64_t byMs = kMsPerMinute) { WallClock().SetNowMs(Challenge::TimeEndRankChallenge() + byMs); }
};

}  // namespace plumfall
