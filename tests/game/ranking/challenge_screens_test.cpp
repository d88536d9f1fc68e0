/*
 * Taps through the daily challenge's rules, main page, replays, result and leaderboard in a
 * running game, and checks the texts shown against what is stored. Most tests open a first window
 * with StartChallenge, write round scores with SkipRounds instead of playing them, and move the
 * wall clock past the window's end with PassTheEnd. Progress outlives a restart, so the loops that
 * need a fresh game begin each pass with ForgetAll, while the one on an ended window's rank keeps
 * a single window throughout.
 */
#include "challenge_test.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/data/wallet.h"
#include "game/ranking/challenge/ui_main_screen_ranking_challenge.h"

namespace plumfall {
namespace {

class ChallengeScreens : public ChallengeTest {
 protected:
  UIMainScreenRankingChallenge& Page() {
    return Await("UIMainScreenRankingChallenge").Require<UIMainScreenRankingChallenge>();
  }

  // Stores a score high enough for first place, ends the window and opens the page again, which
  // brings up the result. The page must be open beforehand, since Reopen begins by tapping its
  // btn_Close.
  void WinTheWindow() {
    Challenge::SetScoreRound(0, 500'000);
    PassTheEnd();
    Reopen();
  }
};

TEST_F(ChallengeScreens, TheRulesListEveryBandAndTheChestsContents) {
  LaunchInMenu();
  TapWhenReady("tournamentButton");
  TapWhenReady("btn_Ranking2");
  // The chest of second place. The first three ranks are left out of the band list, which begins
  // at the 4th.
  EXPECT_EQ(TextOf("details"), "400 5 2");
  EXPECT_EQ(TextOf("band#1"), "4th-10th 500");
  EXPECT_EQ(TextOf("band#8"), "701st-5000th 10");
  TapAt({20, 20});
  EXPECT_FALSE(IsVisible("details"));
  EXPECT_FALSE(IsVisible("UITutorialRankingChallenge/closeButton"));
  TapWhenReady("btn_Start");

  // Reading the rules again during a window must not start another: the end time stays put, and
  // the closed popup leaves no entry behind.
  const int64_t end = Challenge::TimeEndRankChallenge();
  TapWhenReady("btn_Tutorial");
  TapWhenReady("UITutorialRankingChallenge/closeButton");
  EXPECT_EQ(Challenge::TimeEndRankChallenge(), end);
  EXPECT_TRUE(Challenge::Require().listPopupOpen.empty());
}

TEST_F(ChallengeScreens, AChallengeThatIsSwitchedOffHasNeitherButtonNorGuide) {
  LaunchBehindSplash();
  DataManager::SetLevel(12);
  UITutorial::SetTutorialStep(tutorial_step::kFinished);
  DataManager::SetLastDayRewarded(DataManager::DailyLogin() + 1);
  ConfigRankingChallenge::SetCF_ActiveRankingChallengeMode(-1);
  AwaitQuietMenu();
  EXPECT_FALSE(IsVisible("tournamentButton"));
  EXPECT_FALSE(UITutorial::IsCompletedTutorial("tut_tournament"));
}

TEST_F(ChallengeScreens, OneLowestRoundCanBeReplayedOnceAndTheBestTotalStays) {
  StartChallenge();
  // The two 400s tie for the lowest, so rounds 2 and 3 both offer a replay until one is taken. The
  // total is 900 + 400 + 400 + 1200 = 2900.
  SkipRounds({900, 400, 400, 1200});
  EXPECT_FALSE(IsVisible("btn_Join") || IsVisible("round1/btn_ReplayTurn") || IsVisible("round4/btn_ReplayTurn"));
  EXPECT_TRUE(IsVisible("round2/btn_ReplayTurn"));
  TapWhenReady("round3/btn_ReplayTurn");
  WatchAd();
  AwaitBoard();
  // A merged Size3 pair scores 30, less than the 400 it replaces, so the current total falls to
  // 900 + 400 + 30 + 1200 = 2530. The replay also counts as a fifth played round.
  PlacePair(DevozType::Size3);
  Wait(1);
  EndRoundByPause();
  ReturnFromRound();

  EXPECT_EQ(Challenge::GetScoreRound(2), 30);
  EXPECT_EQ(Challenge::RoundPlayCurrent(), 5);
  EXPECT_EQ(TextOf("txt_ScoreCurrent"), "2.530");
  EXPECT_EQ(TextOf("txt_ScoreHigh"), "2.900");
  EXPECT_FALSE(IsVisible("btn_ReplayTurn"));
}

TEST_F(ChallengeScreens, ReplayingEverythingCostsTicketsOrAnAd) {
  StartChallenge(R"({"ticketReplay":3})");
  // Adding the difference sets the balance to exactly 2 whatever the launch gave, one short of the
  // price of 3, so the tap has to lead to the shop and not to the question.
  Wallet::AddTicket(2 - Wallet::Ticket(), "test");
  SkipRounds({100, 200, 300, 400});
  EXPECT_EQ(Page().txt_CountTicketReplay->text, "<color=#FB6206>3</color>");
  int shopVisits = 0;
  UIManager::hooks->openMiniShop.Connect(&Page(), [&](ShopGoods, const Action&) { ++shopVisits; });
  TapWhenReady("btn_ReplayTicket");
  EXPECT_EQ(shopVisits, 1);
  EXPECT_FALSE(IsVisible("UIQuestPlayAgain"));

  // The balance now equals the price, which is enough: Cancel leaves the 3 tickets, accepting
  // takes them to 0.
  Wallet::AddTicket(1, "test");
  RestartInMenu();
  TapWhenReady("tournamentButton");
  TapWhenReady("btn_ReplayTicket");
  TapWhenReady("btn_Cancel");
  EXPECT_EQ(Wallet::Ticket(), 3);
  TapWhenReady("btn_ReplayTicket");
  TapWhenReady("btn_Acept");
  EXPECT_EQ(Wallet::Ticket(), 0);
  // Accepting clears the round scores but keeps the best total, 100 + 200 + 300 + 400 = 1000,
  // shown with a dot between the thousands.
  EXPECT_EQ(TextOf("txt_ScoreCurrent"), "0");
  EXPECT_EQ(TextOf("txt_ScoreHigh"), "1.000");

  SkipRounds({10, 20, 30, 40});
  TapWhenReady("btn_ReplayAds");
  TapWhenReady("btn_Acept");
  EXPECT_EQ(Challenge::RoundPlayCurrent(), 4) << "not before the ad has paid";
  WatchAd();
  EXPECT_TRUE(IsVisible("btn_Join") && IsVisible("round1/obj_Active") && IsVisible("round2/obj_DontActive"));
}

// A screen left open past the end of its window plays and sells no more rounds for it: the ended window's result
// comes up instead, whether the window ended before the tap or while the replay's question was open.
TEST_F(ChallengeScreens, AfterTheWindowHasEndedNoButtonPlaysOrChargesForIt) {
  enum class Ends { BeforeTheTap, AtTheQuestion };
  struct Case {
    const char* button;
    // Tapped once the question is open.
    const char* accept;
    Ends ends;
    bool isEveryRoundPlayed;
  };
  const Case cases[] = {{"btn_Join", nullptr, Ends::BeforeTheTap, false},
                        {"round2/btn_ReplayTurn", nullptr, Ends::BeforeTheTap, true},
                        {"btn_ReplayAds", nullptr, Ends::BeforeTheTap, true},
                        {"btn_ReplayTicket", nullptr, Ends::BeforeTheTap, true},
                        {"btn_ReplayAds", "btn_Acept", Ends::AtTheQuestion, true},
                        {"btn_ReplayTicket", "btn_Acept", Ends::AtTheQuestion, true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("{} {} {}", test.button, test.accept ? test.accept : "", static_cast<int>(test.ends)));
    ForgetAll();
    StartChallenge(R"({"ticketReplay":3})");
    // Five tickets cover the price of 3, so a tap that charges nothing was stopped by the window's
    // end and not by a short balance.
    Wallet::AddTicket(5 - Wallet::Ticket(), "test");
    // Replays come up once four rounds are played, and 400 as the single lowest puts
    // btn_ReplayTurn on round 2. With one score stored, rounds are left and Join shows.
    const std::vector<int> scores = test.isEveryRoundPlayed ? std::vector{900, 400, 700, 1200} : std::vector{900};
    SkipRounds(scores);
    Await(test.button);
    if (test.ends == Ends::BeforeTheTap) PassTheEnd();
    TapWhenReady(test.button);
    if (test.ends == Ends::AtTheQuestion) PassTheEnd();
    if (test.accept) TapWhenReady(test.accept);
    Wait(1);
    EXPECT_TRUE(IsVisible("UIResultRakingChallenge"));
    EXPECT_FALSE(IsVisible("TestAd"));
    EXPECT_FALSE(IsVisible("UIRankingLevelModeScreen"));
    EXPECT_EQ(Wallet::Ticket(), 5);
    EXPECT_EQ(Challenge::RoundPlayCurrent(), std::ssize(scores));
    EXPECT_EQ(Challenge::TurnPlayAgain(), 0);
    EXPECT_EQ(Challenge::GetScoreRound(0), 900);
    EXPECT_EQ(std::ssize(Challenge::Require().listPopupOpen), 1);
  }
}

TEST_F(ChallengeScreens, AWindowBackFromTheBackgroundShowsTheTimeLeftAtOnce) {
  StartChallenge();
  Wait(1.5f);
  // An hour, in seconds. No wait follows, so the text has to be refreshed on the way back and not
  // at the countdown's next second.
  MinimizeFor(3600);
  EXPECT_EQ(TextOf("txt_TimeCountDown"), Challenge::TimeStringCurrent());
}

// A screen left open as its window ends presents the result by itself, as its buttons would, once: at the
// countdown's next second, or in the first frame back from the background. Over a popup or an ad it waits for them to
// close, and rounds paid for before the end are played first.
TEST_F(ChallengeScreens, AWindowThatEndsWhileTheScreenIsOpenPresentsItsResult) {
  enum class Ends { Open, Minimised, UnderTheRules, UnderTheMiniShop, UnderAReplaysAd, WithReplaysOwed };
  struct Case {
    Ends ends;
    // Whether the result comes up before Join or a replay is tapped.
    bool isPresented;
  };
  const Case cases[] = {{Ends::Open, true},
                        {Ends::Minimised, true},
                        {Ends::UnderTheRules, true},
                        {Ends::UnderTheMiniShop, true},
                        {Ends::UnderAReplaysAd, false},
                        {Ends::WithReplaysOwed, false}};
  for (const auto& [ends, isPresented] : cases) {
    SCOPED_TRACE(Format("ends {}", static_cast<int>(ends)));
    ForgetAll();
    StartChallenge(R"({"ticketReplay":3})");
    // Adding minus the balance empties the wallet, so the ticket button opens the shop. The other
    // cases hold 5 tickets, enough for the price of 3.
    Wallet::AddTicket(ends == Ends::UnderTheMiniShop ? -Wallet::Ticket() : 5 - Wallet::Ticket(), "test");
    SkipRounds({900, 400, 700, 1200});
    switch (ends) {
      case Ends::Open:
        PassTheEnd();
        Wait(1.5f);
        break;
      case Ends::Minimised:
        // The clock counts milliseconds and MinimizeFor takes seconds; the added 60 bring the game
        // back a minute after the end.
        MinimizeFor(static_cast<double>(Challenge::TimeEndRankChallenge() - WallClock().NowMs()) / kMsPerSecond + 60);
        break;
      case Ends::UnderTheRules:
        TapWhenReady("btn_Tutorial");
        PassTheEnd();
        // Time enough for the countdown to step under the popup, so a result that did not wait
        // would show here.
        Wait(2);
        EXPECT_FALSE(IsVisible("UIResultRakingChallenge"));
        TapWhenReady("UITutorialRankingChallenge/closeButton");
        Wait(1.5f);
        break;
      case Ends::UnderTheMiniShop:
        TapWhenReady("btn_ReplayTicket");
        Await("UIMinishopPopup");
        PassTheEnd();
        Wait(2);
        EXPECT_FALSE(IsVisible("UIResultRakingChallenge"));
        TapWhenReady("UIMinishopPopup/btnClose");
        Wait(1.5f);
        break;
      case Ends::UnderAReplaysAd:
        TapWhenReady("btn_ReplayAds");
        TapWhenReady("btn_Acept");
        Await("TestAd");
        // The window is put away while the ad plays, and comes back after the end with the ad still up.
        MinimizeFor(static_cast<double>(Challenge::TimeEndRankChallenge() - WallClock().NowMs()) / kMsPerSecond + 60);
        Wait(1.5f);
        EXPECT_FALSE(IsVisible("UIResultRakingChallenge"));
        // Its reward, landing after the end, buys the rounds for the ended window.
        WatchAd();
        Wait(1.5f);
        break;
      case Ends::WithReplaysOwed:
        TapWhenReady("btn_ReplayTicket");
        TapWhenReady("btn_Acept");
        PassTheEnd();
        Wait(1.5f);
        break;
    }
    EXPECT_EQ(IsVisible("UIResultRakingChallenge"), isPresented);
    // The two exclude each other: with four rounds played there is no Join, and a paid replay
    // brings it back in place of the result.
    EXPECT_EQ(IsVisible("btn_Join"), !isPresented);
    Wait(2);
    EXPECT_EQ(std::ssize(Challenge::Require().listPopupOpen), isPresented ? 1 : 0) << "presented once";
  }
}

// An ended window's leaderboard is whole at its end: its result, and so the band it pays, is the same whenever and
// however it is looked at afterwards.
TEST_F(ChallengeScreens, AnEndedWindowsRankDoesNotHangOnWhenItIsLookedAt) {
  enum class Looked { FromTheScreen, AfterARestart, AfterAKill, OnceRestored };
  struct Case {
    Looked looked;
    int64_t afterTheEnd;
  };
  const Case cases[] = {{Looked::FromTheScreen, 5 * kMsPerSecond},
                        {Looked::AfterARestart, 4 * kMsPerHour},
                        {Looked::AfterAKill, kMsPerDay},
                        {Looked::OnceRestored, 5 * kMsPerDay}};
  // One window serves the four looks. Starting it inside the loop would leave no common
  // leaderboard to compare.
  StartChallenge();
  const int64_t end = Challenge::TimeEndRankChallenge();
  std::string firstRank;
  for (const auto& [looked, afterTheEnd] : cases) {
    SCOPED_TRACE(Format("looked at {} ms after the end, by way {}", afterTheEnd, static_cast<int>(looked)));
    const auto setClock = [&] { WallClock().SetNowMs(end + afterTheEnd); };
    switch (looked) {
      case Looked::FromTheScreen:
        setClock();
        Reopen();
        break;
      case Looked::AfterARestart:
        setClock();
        RestartInMenu();
        TapWhenReady("tournamentButton");
        break;
      case Looked::AfterAKill:
        setClock();
        KillAndRestartInMenu();
        TapWhenReady("tournamentButton");
        break;
      case Looked::OnceRestored:
        RestartInMenu();
        // The case before left the clock a day past the end, so this is about four more days in
        // the background.
        MinimizeFor(static_cast<double>(end + afterTheEnd - WallClock().NowMs()) / kMsPerSecond);
        // The window comes back on a later day, which greets as a launch does.
        AwaitQuietMenu();
        TapWhenReady("tournamentButton");
        break;
    }
    const std::string rank = TextOf("UIResultRakingChallenge/userPlayer/rankText");
    ASSERT_FALSE(rank.empty());
    if (firstRank.empty()) firstRank = rank;
    EXPECT_EQ(rank, firstRank);
    // 24 * 60 is 1440, the minutes of a day. The list holds that many entries on top of the
    // default bots, the same five seconds after the end as five days after it.
    EXPECT_EQ(std::ssize(Challenge::ListDataUser()), 24 * 60 + Challenge::RandomBotDefaultInMode());
  }
}

TEST_F(ChallengeScreens, AnEndedWindowPaysOnceAndStartsTheNext) {
  StartChallenge();
  const int coins = Wallet::Coin();
  const int tickets = Wallet::Ticket();
  const int bombs = Wallet::Booster(EBoosterType::BOMB);
  WinTheWindow();
  TapWhenReady("btn_Clam");
  Wait(1.5f);
  // btn_Clam opens the reward and btn_Claim takes it. The second is still hidden after 1.5
  // seconds, though the cells are already filled.
  EXPECT_FALSE(IsVisible("btn_Claim"));
  EXPECT_EQ(TextOf("cells"), "500 10 5");

  // Quitting before the claim loses nothing.
  RestartInMenu();
  TapWhenReady("tournamentButton");
  TapWhenReady("btn_Clam");
  TapWhenReady("btn_Claim");
  Await("btn_Start");
  // btn_Start is left untapped, yet Join is ready after the restart: the next window does not
  // depend on that tap.
  RestartInMenu();
  TapWhenReady("tournamentButton");
  Wait(1);
  EXPECT_TRUE(CanTap("btn_Join"));
  EXPECT_EQ(Wallet::Coin(), coins + 500);
  EXPECT_EQ(Wallet::Ticket(), tickets + 10);
  EXPECT_EQ(Wallet::Booster(EBoosterType::BOMB), bombs + 5);
  EXPECT_EQ(TextOf("txt_ScoreHigh"), "0");
  EXPECT_EQ(Challenge::StateMode(), 2);
}

TEST_F(ChallengeScreens, OddRemoteBandsShowWhatFitsAndGrantEveryLine) {
  StartChallenge(R"({"dataReward":[
      {"rankStart":1,"rankEnd":1,"dataReward":[{"idItem":0,"countItem":1000},{"idItem":1,"countItem":2},
          {"idItem":2,"countItem":3},{"idItem":3,"countItem":4},{"idItem":6,"countItem":5}]},
      {"rankStart":2,"rankEnd":2},{"rankStart":3,"rankEnd":3},{"rankStart":4,"rankEnd":4}]})");
  const int drags = Wallet::Booster(EBoosterType::DRAG);
  // The first band has five reward lines. Four fit the cells, and the fifth, 5 of the DRAG
  // booster, has to reach the wallet without being shown.
  WinTheWindow();
  TapWhenReady("btn_Clam");
  Wait(1);
  EXPECT_EQ(TextOf("cells"), "1.000 2 3 4");
  TapWhenReady("btn_Claim");
  EXPECT_EQ(Wallet::Booster(EBoosterType::DRAG), drags + 5);
  TapWhenReady("btn_Ranking2");
  // The band of rank 2 has no reward lines, so its chest opens no details, and the 4th is listed
  // by its ranks alone.
  EXPECT_FALSE(IsVisible("details"));
  EXPECT_EQ(TextOf("bands"), "4th-4th");
  TapWhenReady("btn_Start");

  // A rank in no band is paid nothing, and the next window still starts.
  const int coins = Wallet::Coin();
  // No round is played in this window and the bands end at rank 4, so the player comes out beyond
  // them.
  PassTheEnd();
  Reopen();
  for (const char* button : {"btn_Clam", "btn_Claim", "btn_Start"}) TapWhenReady(button);
  EXPECT_EQ(Wallet::Coin(), coins);
  EXPECT_EQ(Challenge::StateMode(), 3);
}

TEST_F(ChallengeScreens, ALongListKeepsFewRowsAndNoneShowsAnotherRanksReward) {
  StartChallenge();
  // 5100 players with 1230 points each put the player, who has scored nothing, at rank 5101.
  Challenge::SetListDataUser(std::vector<DataUserRanking>(5100, {.name = "Ann", .score = 1230}));
  Reopen();
  Wait(1);
  RecyclingList& list = *Page().scrollController->recyclableScrollRect;
  const auto rewardAt = [&](int index) {
    list.JumpTo(index);
    RunFrame();
    return list.RowAt(index)->Find("obj_ResGold")->GetInChildren<Text>()->text;
  };
  EXPECT_EQ(rewardAt(4990), "10");
  EXPECT_EQ(list.RowAt(4990)->Find("rankText")->Require<Text>().text, "4991st");
  // Rows count from zero: row 4990 is rank 4991, inside the band that ends at 5000 and pays 10,
  // while row 5050 is rank 5051, in no band. A reused row that kept its old text would still show
  // 10.
  EXPECT_EQ(rewardAt(5050), "");
  EXPECT_LT(list.LiveCount(), 16);
  EXPECT_EQ(TextOf("txt_RankCurrent"), "5.101st");
}

TEST_F(ChallengeScreens, TheEndOfADragCanTopUpTheList) {
  StartChallenge();
  Page().isReloadScollView = true;
  RecyclingList& list = *Page().scrollController->recyclableScrollRect;
  // Read before the clock moves on, so that rows added by the end of the drag show as growth.
  const int before = list.Count();
  WallClock().ShiftWallClock(600);
  Wait(1);
  Drag({540, 1200}, {540, 900});
  EXPECT_GT(list.Count(), before);
}

}  // namespace
}  // namespace plumfall
