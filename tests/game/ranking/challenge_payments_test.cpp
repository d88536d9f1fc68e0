// What the challenge charges for is stored with its payment: a quit or a kill in the next instant finds it still owed,
// and never turned into more than was bought.

#include "challenge_test.h"
#include "game/data/wallet.h"

namespace plumfall {
namespace {

class ChallengePayments : public ChallengeTest {
 protected:
  static constexpr int kTicketPrice = 3;

  // A fresh player with four rounds played, on the challenge's screen, holding enough tickets for a whole replay.
  void StartWithFourRounds() {
    ForgetAll();
    StartChallenge(R"({"ticketReplay":3,"timePlayOneTurn":-1})");
    Wallet::AddTicket(kTicketPrice - Wallet::Ticket(), "test");
    SkipRounds(kScores);
  }

  void OpenAgain() {
    Launch();
    AwaitQuietMenu();
    TapWhenReady("tournamentButton");
    Await("UIMainScreenRankingChallenge");
    Wait(0.5f);
  }

  // Plays the round that is offered, for 30 points.
  void PlayOfferedRound() {
    JoinRound();
    PlacePair(DevozType::Size3);
    Wait(1);
    EndRoundByPause();
    ReturnFromRound();
  }

  static std::vector<int> RoundScores() {
    std::vector<int> scores;
    for (int round = 0; round < Challenge::CountRound; ++round) scores.push_back(Challenge::GetScoreRound(round));
    return scores;
  }

  static inline const std::vector<int> kScores{900, 400, 400, 1200};
};

struct Purchase {
  const char* name;
  const char* button;
  // The replay of every round first asks.
  bool asks;
  bool isAd;
  [[nodiscard]] bool IsOfARound() const { return !asks; }
};

constexpr Purchase kRoundByAd{"a round for an ad", "round3/btn_ReplayTurn", false, true};
constexpr Purchase kAllByAd{"all for an ad", "btn_ReplayAds", true, true};
constexpr Purchase kAllByTicket{"all for tickets", "btn_ReplayTicket", true, false};

// The moments after the payment, which is the close of the ad or the answer to the question. The replay of a round
// loads about half a second after its ad closes.
TEST_F(ChallengePayments, AReplayPaidForIsOwedUntilPlayedAndGivesNoMoreThanItsRounds) {
  struct Case {
    Purchase purchase;
    Stop stop;
    // The bought round had not loaded when the game stopped.
    bool isOwed;
  };
  const Case cases[] = {
      {kRoundByAd, {Stop::Kind::Quit, 0}, true},     {kRoundByAd, {Stop::Kind::Kill, 0}, true},
      {kRoundByAd, {Stop::Kind::Quit, 5}, true},     {kRoundByAd, {Stop::Kind::Kill, 12}, true},
      {kRoundByAd, {Stop::Kind::Quit, 180}, false},  {kRoundByAd, {Stop::Kind::Kill, 180}, false},
      {kAllByAd, {Stop::Kind::Quit, 0}, false},      {kAllByAd, {Stop::Kind::Kill, 2}, false},
      {kAllByTicket, {Stop::Kind::Quit, 0}, false},  {kAllByTicket, {Stop::Kind::Kill, 0}, false},
      {kAllByTicket, {Stop::Kind::Kill, 30}, false},
  };
  for (const auto& [purchase, stop, isOwed] : cases) {
    SCOPED_TRACE(Format("{}, {}", purchase.name, stop.Name()));
    StartWithFourRounds();
    TapWhenReady(purchase.button);
    if (purchase.asks && purchase.isAd) TapWhenReady("btn_Acept");
    if (purchase.isAd) {
      Await("TestAd");
      Wait(4);
    }
    ASSERT_TRUE(TakeAndStop(stop, [&] { TapWhenReady(purchase.isAd ? "closeAdButton" : "btn_Acept"); }));
    OpenAgain();

    if (!purchase.IsOfARound()) {
      EXPECT_EQ(Wallet::Ticket(), purchase.isAd ? kTicketPrice : 0);
      EXPECT_EQ(RoundScores(), std::vector<int>(4, 0));
      EXPECT_TRUE(IsVisible("btn_Join") && IsVisible("round1/obj_Active"));
      EXPECT_EQ(TextOf("txt_ScoreHigh"), "2.900");
      continue;
    }
    // The bought round is offered as the next one, or it was spent as it loaded.
    EXPECT_EQ(IsVisible("btn_Join"), isOwed);
    std::vector<int> scores = kScores;
    if (isOwed) {
      EXPECT_TRUE(IsVisible("round3/obj_Active") && IsVisible("round2/obj_Core") && IsVisible("round4/obj_Core"));
      PlayOfferedRound();
      scores[2] = 30;
    }
    EXPECT_EQ(RoundScores(), scores);
    EXPECT_EQ(Challenge::RoundPlayCurrent(), Challenge::CountRound + 1);
    EXPECT_FALSE(IsVisible("btn_Join"));
    EXPECT_FALSE(IsVisible("btn_ReplayTurn"));
    EXPECT_TRUE(IsVisible("btn_ReplayAds") && IsVisible("btn_ReplayTicket"));
    EXPECT_EQ(Wallet::Ticket(), kTicketPrice);
  }
}

}  // namespace
}  // namespace plumfall
