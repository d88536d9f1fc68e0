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
    PlayLoadingRound();
  }

  void PlayLoadingRound() {
    AwaitBoard();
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
  // The last step, which pays: the ad's close or the question's yes.
  [[nodiscard]] const char* PayingButton() const { return isAd ? "closeAdButton" : "btn_Acept"; }
};

// Taps the purchase and, for an ad, waits it out, up to the one tap that pays.
void BeginPurchase(GameTest& game, const Purchase& purchase) {
  game.TapWhenReady(purchase.button);
  if (purchase.asks && purchase.isAd) game.TapWhenReady("btn_Acept");
  if (!purchase.isAd) return;
  game.Await("TestAd");
  game.Wait(4);
}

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
    BeginPurchase(*this, purchase);
    ASSERT_TRUE(TakeAndStop(stop, [&] { TapWhenReady(purchase.PayingButton()); }));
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

// Rounds paid for before the window's end are played after it, with the screen left open or minimised across the end,
// or the game closed or killed before the bought round loaded; the ended window's result comes once the last of them
// has been played, and its claim starts the next window with nothing owed. An ad shown before the end whose reward
// lands after it has bought its replay for that window as well.
TEST_F(ChallengePayments, RoundsPaidForBeforeTheEndArePlayedBeforeItsResult) {
  enum class Across { OpenScreen, MinimisedWindow, Quit, Kill };
  struct Case {
    Purchase purchase;
    Across across;
    // The end passes while the ad is up, before its reward; otherwise after the payment.
    bool endsDuringTheAd;
  };
  // The round bought for an ad loads as its ad closes, so only a stop leaves it owed at the end.
  const Case cases[] = {
      {kRoundByAd, Across::Quit, false},
      {kRoundByAd, Across::Kill, false},
      {kAllByAd, Across::OpenScreen, false},
      {kAllByAd, Across::MinimisedWindow, false},
      {kAllByAd, Across::Kill, false},
      {kAllByTicket, Across::OpenScreen, false},
      {kAllByTicket, Across::MinimisedWindow, false},
      {kAllByTicket, Across::Quit, false},
      {kRoundByAd, Across::OpenScreen, true},
      {kRoundByAd, Across::MinimisedWindow, true},
      {kRoundByAd, Across::Quit, true},
      {kRoundByAd, Across::Kill, true},
      {kAllByAd, Across::OpenScreen, true},
      {kAllByAd, Across::MinimisedWindow, true},
      {kAllByAd, Across::Quit, true},
      {kAllByAd, Across::Kill, true},
  };
  for (const auto& [purchase, across, endsDuringTheAd] : cases) {
    SCOPED_TRACE(Format("{}, across the end {}{}", purchase.name, static_cast<int>(across),
                        endsDuringTheAd ? ", which passes during the ad" : ""));
    StartWithFourRounds();
    BeginPurchase(*this, purchase);
    const auto pay = [&] { TapWhenReady(purchase.PayingButton()); };
    const int64_t end = Challenge::TimeEndRankChallenge();
    const auto minimiseAcrossTheEnd = [&] {
      MinimizeFor(static_cast<double>(end + kMsPerMinute - WallClock().NowMs()) / kMsPerSecond);
    };
    switch (across) {
      case Across::OpenScreen:
        if (!endsDuringTheAd) pay();
        PassTheEnd();
        if (endsDuringTheAd) pay();
        Wait(1);
        break;
      case Across::MinimisedWindow:
        if (endsDuringTheAd) {
          minimiseAcrossTheEnd();
          pay();
          Wait(1);
          break;
        }
        pay();
        Wait(1);
        minimiseAcrossTheEnd();
        break;
      case Across::Quit:
      case Across::Kill:
        if (endsDuringTheAd) PassTheEnd();
        ASSERT_TRUE(TakeAndStop({across == Across::Quit ? Stop::Kind::Quit : Stop::Kind::Kill, 0}, pay));
        if (!endsDuringTheAd) WallClock().SetNowMs(end + kMsPerMinute);
        OpenAgain();
        break;
    }
    ASSERT_GT(Challenge::TimeCurrent(), end);

    std::vector<int> scores = kScores;
    const int owed = purchase.IsOfARound() ? 1 : Challenge::CountRound;
    // A round's reward that lands with the screen up loads the round at once, as before the end.
    const bool isRoundLoading =
        purchase.IsOfARound() && endsDuringTheAd && (across == Across::OpenScreen || across == Across::MinimisedWindow);
    for (int round = 0; round < owed; ++round) {
      SCOPED_TRACE(Format("round {} of those owed", round + 1));
      EXPECT_FALSE(IsVisible("UIResultRakingChallenge"));
      if (isRoundLoading) {
        PlayLoadingRound();
      } else {
        PlayOfferedRound();
      }
      scores[purchase.IsOfARound() ? 2 : round] = 30;
    }
    EXPECT_EQ(RoundScores(), scores);
    EXPECT_EQ(Wallet::Ticket(), purchase.isAd ? kTicketPrice : 0);
    Await("UIResultRakingChallenge");
    EXPECT_FALSE(CanTap("btn_Join"));
    for (const char* button : {"btn_Clam", "btn_Claim", "btn_Start"}) TapWhenReady(button);
    EXPECT_EQ(Challenge::StateMode(), 2);
    EXPECT_FALSE(Challenge::IsReplayOwed());
    EXPECT_TRUE(IsVisible("btn_Join") && IsVisible("round1/obj_Active") && IsVisible("round2/obj_DontActive"));
  }
}

}  // namespace
}  // namespace plumfall
