#include <filesystem>

#include "core/events/observer.h"
#include "desktop/ads/test_ads.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/backend/play_streaks.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/board_file.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/level_controller.h"
#include "game/data/building_tables.h"
#include "game/data/config_manager.h"
#include "game/play/adventure/ui_ad_lose_screen.h"
#include "game/play/adventure/ui_ad_win_screen.h"
#include "game/play/adventure/ui_level_mode_screen.h"
#include "game/play/boosters/booster_handler.h"
#include "support/level_fixtures.h"

namespace plumfall {
namespace {

using enum DevozType;

// How an adventure level ends: the win and its reward, the offers that can rescue a loss, and what a loss costs.
class LevelEnd : public AdventureTest {
 protected:
  static void GiveTicket() { DataManager::AddTicket(1, {}); }

  // The two first fruits make its one goal: the second drop wins.
  void DropTheWinningCherry(int number) {
    LevelData level = LevelWith({FruitGoal(Size2)});
    level.fruits = {OnFloor(Size6, -2.5f)};
    Play(level, number);
    DropAt(1);
    DropAt(1);
  }

  void WinACherry(int number) {
    DropTheWinningCherry(number);
    Await("UIADWinScreen");
  }

  void RunOutOfTime(const Action& prepare = {}) {
    Play(Timed(LevelWith(), 2), kPlainLevel, prepare);
    DropAt(0);
    Await("UIBuyMorePopup", 3);
  }

  void ExpectFreshAttemptForAHeart(std::string_view reason) {
    AwaitPastAds("UIMissionContainer");
    EXPECT_EQ(DataManager::Heart(), 4);
    EXPECT_EQ(DataManager::Level(), kPlainLevel);
    EXPECT_EQ(PlayStreaks::ConsecutiveLose(EGameMode::ADVENTURE), 1);
    EXPECT_TRUE(WasLogged(reason));
    EXPECT_TRUE(Sizes().empty());
  }

  // Half of the first goal is made before the one move goes, so the stars show a quarter of the goals.
  void RunOutOfMoves(const Action& prepare = {}) {
    Play(WithMoves(LevelWith({FruitGoal(Size2, 2), kFarGoal}), 1), kPlainLevel, prepare);
    PlacePair(Size1, 2);
    DropAt(-2.5f);
    Await("UiNotifyPopup", 8);
    EXPECT_EQ(TextOf("UiNotifyPopup"), "Out of moves!");
    EXPECT_FALSE(CanTap("pauseButton"));
    Await("UIADLoseScreen", 4);
    EXPECT_TRUE(WasLogged("out_of_move"));
  }

  // With the moves spent, the board's wait ends the attempt for want of moves, whatever else runs out in it.
  void ExpectTheLastMoveSellsNothing() {
    const std::array<const char*, 2> offers{"UIContinue", "UIBuyMorePopup"};
    const auto anyOffer = [&] {
      return std::ranges::any_of(offers, [&](const char* offer) { return IsVisible(offer); });
    };
    ASSERT_TRUE(RunUntil([&] { return anyOffer() || IsVisible("UIADLoseScreen"); }, 12));
    for (const char* offer : offers) EXPECT_FALSE(IsVisible(offer)) << offer;
    EXPECT_EQ(DataManager::Ticket(), 1);
    EXPECT_EQ(DataManager::Heart(), 4);
    EXPECT_EQ(TimesLogged("out_of_move"), 1);
  }

  static int TimesLogged(std::string_view text) {
    const std::string logged = LoggedText();
    int times = 0;
    for (size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + 1)) ++times;
    return times;
  }

  // How far each of the lose screen's stars is drawn filled.
  std::array<float, 3> DrawnStars() {
    std::array<float, 3> fills{};
    for (size_t i = 0; i < fills.size(); ++i)
      fills[i] = Await(Format("UIADLoseScreen/starFiller/star{}", i + 1)).Get<Image>()->fillAmount;
    return fills;
  }

  static int CherryPrize() { return 150 + FruitBoard::Definition(Size2).coin + FruitBoard::Definition(Size6).coin; }
};

TEST_F(LevelEnd, AWinPaysItsHammersAtOnceAndItsCoinsOnce) {
  WinACherry(kPlainLevel);
  EXPECT_EQ(DataManager::Level(), kPlainLevel + 1);
  EXPECT_EQ(PlayStreaks::ConsecutiveWin(EGameMode::ADVENTURE), 1);
  EXPECT_EQ(DataManager::BuildingHammer(), DataManager::Require().BuildingQuestContainer().hammerRewardPerLevel);
  EXPECT_EQ(DataManager::Coin(), 0);

  Wait(3);
  TapWhenReady("nextButton");
  UIManager::Require().GetScreenActive<UIADWinScreen>()->NextLevel();
  AwaitPastAds("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Coin(), CherryPrize());
  EXPECT_EQ(DataManager::Heart(), 5);
}

TEST_F(LevelEnd, TheWinScreenCountsBothRewardsAtOnceAndItsHammerCounterBeginsAtTwoAndAHalfSeconds) {
  WinACherry(kPlainLevel);
  const int hammers = DataManager::Require().BuildingQuestContainer().hammerRewardPerLevel;
  // The counts begin together once the screen has faded in, half a second after it opened, and last a second.
  ASSERT_TRUE(RunUntil([&] { return TextOf("x2CoinButton/label") == std::to_string(2 * CherryPrize()); }));
  EXPECT_EQ(TextOf("hammerAmountText"), Format("+{}", hammers)) << "the hammers end their count with the coins";
  EXPECT_EQ(TextOf("addCoinAmountText"), std::to_string(CherryPrize()));
  Wait(0.9f);
  EXPECT_EQ(TextOf("hammerCounter"), "0") << "2.4 s after the screen opened";
  Wait(0.9f);
  EXPECT_EQ(TextOf("hammerCounter"), std::to_string(hammers)) << "3.3 s after the screen opened";
}

TEST_F(LevelEnd, AnAdLeftEarlyLeavesTheButtonsWorkingAndAWatchedOneDoubles) {
  WinACherry(kPlainLevel);
  Wait(3);
  EXPECT_EQ(TextOf("x2CoinButton/label"), std::to_string(2 * CherryPrize()));
  TapWhenReady("x2CoinButton");
  TapWhenReady("closeAdButton");
  AwaitGone("TestAd");
  EXPECT_EQ(DataManager::Coin(), 0);

  // The first of these may come before the next ad has loaded, and be refused.
  ASSERT_TRUE(RunUntil([&] {
    if (CanTap("x2CoinButton")) Tap("x2CoinButton");
    return IsVisible("TestAd");
  }));
  WatchAd();
  EXPECT_EQ(TextOf("addCoinAmountText"), std::to_string(2 * CherryPrize()));
  Await("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Coin(), 2 * CherryPrize());
}

TEST_F(LevelEnd, TheCoinsOfAWinLeftUnclaimedArriveAtTheNextStart) {
  WinACherry(kPlainLevel);
  EXPECT_EQ(DataManager::Coin(), 0);
  RestartInMenu();
  EXPECT_EQ(DataManager::Level(), kPlainLevel + 1);
  EXPECT_EQ(DataManager::Coin(), CherryPrize());
}

enum class Stop { Quit, Kill };

struct WonLevelStop {
  const char* name;
  bool isCardSort;
  Stop stop;
};

class WonLevelStops : public LevelEnd, public testing::WithParamInterface<WonLevelStop> {
 protected:
  // Its board is a guided one, whose moves the file lists.
  static constexpr int kCardSortLevel = 7;

  // Plays a level from an empty data folder up to its last move and makes it. Answers the level's number and coins.
  std::pair<int, int> MakeTheLastMove() {
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    if (!GetParam().isCardSort) {
      DropTheWinningCherry(kPlainLevel);
      return {kPlainLevel, CherryPrize()};
    }
    LaunchInMenu(kCardSortLevel);
    TapWhenReady("adventureModeButton");
    Await("KN_InGameUI");
    // Until the transition has lifted.
    Wait(2);
    const std::vector<BoardStep> moves =
        ReadBoardFile(Assets::Read(LevelContainerSO::FilePath(kCardSortLevel))).value().tutorial;
    for (const BoardStep& move : moves) {
      if (&move != &moves.front()) Wait(2.5f);
      TapArea(move.fromArea);
      Wait(0.3f);
      TapArea(move.toArea);
    }
    return {kCardSortLevel, KN_LevelManager::Require().coin};
  }

  void TapArea(int area) {
    TapWorld(KN_LevelManager::Require().currentLevel()->allAreas.at(area)->boxCollider2D->Object().Position());
  }
};

// However the game is stopped between the last move and the win screen, it comes back either before the win or with
// the level risen and its coins and hammers in the wallet, once.
TEST_P(WonLevelStops, ARisenLevelComesBackWithItsReward) {
  int risen = 0;
  for (int frames = 0;; ++frames) {
    SCOPED_TRACE(Format("stopped {} frames after the last move", frames));
    const auto [level, coins] = MakeTheLastMove();
    const int hammers = DataManager::Require().BuildingQuestContainer().hammerRewardPerLevel;
    for (int frame = 0; frame < frames; ++frame) RunFrame();
    if (IsVisible("UIADWinScreen")) break;
    ASSERT_LT(frames, 600) << "the win screen never showed";
    if (GetParam().stop == Stop::Kill) Kill();
    RestartInMenu();
    const bool isRisen = DataManager::Level() == level + 1;
    risen += isRisen ? 1 : 0;
    ASSERT_TRUE(isRisen || DataManager::Level() == level) << DataManager::Level();
    ASSERT_EQ(DataManager::Coin(), isRisen ? coins : 0);
    ASSERT_EQ(DataManager::BuildingHammer(), isRisen ? hammers : 0);
  }
  EXPECT_GT(risen, 30) << "the stops that found the level risen";
}

INSTANTIATE_TEST_SUITE_P(Levels, WonLevelStops,
                         testing::Values(WonLevelStop{"MergeQuit", false, Stop::Quit},
                                         WonLevelStop{"MergeKill", false, Stop::Kill},
                                         WonLevelStop{"CardSortQuit", true, Stop::Quit},
                                         WonLevelStop{"CardSortKill", true, Stop::Kill}),
                         [](const testing::TestParamInfo<WonLevelStop>& info) { return info.param.name; });

// What else is going on when the last goal's token lands.
enum class Moment {
  InPlay,
  BehindTheContinue,
  // The continue's ad has been asked for and is slow to show: it pays once the level is won.
  WithTheContinuesAdOnItsWay,
  BehindTheTimeOffer,
  InAPause,
  InAShake,
  InAClear,
  WithABombArmed,
  InTheBoosterShop,
  InTheClearsQuestion,
  WithAMergeUnderWay
};

// What the player does next: plays on to the win screen's next button, quits or is killed in the frame after the
// decision, or, in a pause, leaves or restarts through the settings.
enum class Then { PlayOn, Quit, Kill, LeaveBySettings, RestartBySettings };

struct DecidedWin {
  std::string name;
  Moment moment;
  Then then;

  friend void PrintTo(const DecidedWin& win, std::ostream* os) { *os << win.name; }
};

class DecidedWins : public LevelEnd, public testing::WithParamInterface<DecidedWin> {
 protected:
  // Longer than the goal's token has left to fly when the continue's ad is asked for.
  static constexpr float kSlowAdSeconds = 2;
  static constexpr std::array<const char*, 4> kOffers{"UIContinue", "UIBuyMorePopup", "UIBuyMoreBooster",
                                                      "confirmPanel"};

  // Readies the moment, with the goal's pair on its way to merge.
  void Reach(Moment moment) {
    const LevelData level = LevelWith({FruitGoal(Size2)});
    if (moment == Moment::WithTheContinuesAdOnItsWay)
      afterStart = [] { TestAds::Get().initialScript.lateSeconds = kSlowAdSeconds; };
    Play(moment == Moment::BehindTheTimeOffer ? Timed(level, 2) : level, kPlainLevel, [moment] {
      DataManager::AddTicket(1, {});
      if (moment == Moment::InTheBoosterShop) DataManager::AddBooster(EBoosterType::BOMB, -1, {});
    });
    switch (moment) {
      case Moment::InPlay:
        return PlacePair(Size1);
      case Moment::BehindTheContinue:
      case Moment::WithTheContinuesAdOnItsWay:
        PlacePair(Size1);
        Wait(0.4f);
        CrossLoseLine();
        if (moment == Moment::BehindTheContinue) return Await("UIContinue"), void();
        return TapWhenReady("UIContinue/continueButton");
      case Moment::BehindTheTimeOffer:
        DropAt(-2);
        Wait(1.5f);
        PlacePair(Size1, 2);
        return Await("UIBuyMorePopup", 2), void();
      case Moment::InAPause:
        PlacePair(Size1);
        Wait(0.3f);
        return Tap("pauseButton");
      case Moment::InAShake:
        Tap("SHAKE");
        return PlacePair(Size1);
      case Moment::InAClear:
        // Answered while the pair's token flies, the clear is still popping these, left of the pair, when it lands.
        PlaceSmallFruits();
        PlacePair(Size1, 2.5f);
        Wait(0.3f);
        return StartClear();
      case Moment::WithABombArmed:
        Tap("BOMB");
        return PlacePair(Size1);
      case Moment::InTheBoosterShop:
        PlacePair(Size1);
        Wait(0.3f);
        Tap("BOMB");
        return Await("UIBuyMoreBooster"), void();
      case Moment::InTheClearsQuestion:
        PlacePair(Size1);
        Wait(0.3f);
        Tap("CLEAR");
        return Await("confirmPanel"), void();
      case Moment::WithAMergeUnderWay:
        PlacePair(Size1);
        ASSERT_TRUE(RunUntil([] { return Mode().missions->HasTokensInFlight(); }, 1));
        // A fruit's token lands 1.3 s after its merge begins, midway through the merge of a pair placed now.
        Wait(1.2f);
        return PlacePair(Size3, 2.5f);
    }
  }

  // Every input that could still be reached: none of them may charge, sell or play.
  void TapEverything() {
    for (const char* offer : kOffers) {
      for (const char* button : {"ticketButton", "continueButton", "buyCoin", "buyAD", "yesButton"}) {
        if (const std::string name = Format("{}/{}", offer, button); CanTap(name)) Tap(name);
      }
    }
    for (const char* button : {"BOMB", "CLEAR", "SHAKE", "EVOLUTION", "DRAG", "pauseButton"}) {
      if (CanTap(button)) Tap(button);
    }
    // No tap gets past the blocking panel that covers the level from the deciding frame: the handler is called.
    if (const Handle<UILevelModeScreen> screen = Mode().levelModeScreen()) screen->Pause();
    if (!UIManager::Require().HasPopupShowing()) TapWorld({0, 1});
    RunFrame();
  }

  // The notices that a booster is over, on each of which the bar charges one.
  struct Finishes : Tracked {
    void Hear(NoticeValue) { ++count; }
    int count = 0;
  };
};

// Whatever goes on when the last goal is met, the level is won in that frame: it rises with its reward held, the offers
// over it are withdrawn, an armed booster is given back, a clear or a shake at work is charged and finishes no more,
// and no input acts on it again.
// However the game is then stopped, the next start has the level risen and its reward paid, once; played on, the win
// screen comes when the pause or the shake is over, and pays the same.
TEST_P(DecidedWins, AWinIsDecidedAndHeldInTheFrameThatMeetsTheGoals) {
  const Moment moment = GetParam().moment;
  Reach(moment);
  Finishes finishes;
  Observer::AddObserver(notice::kFinishBooster, &finishes, &Finishes::Hear);
  const int shakes = DataManager::Booster(EBoosterType::SHAKE) - (moment == Moment::InAShake ? 1 : 0);
  const int bombs = DataManager::Booster(EBoosterType::BOMB);
  const int clears = DataManager::Booster(EBoosterType::CLEAR) - (moment == Moment::InAClear ? 1 : 0);
  const bool isAtWork = moment == Moment::InAShake || moment == Moment::InAClear;
  // What the fruits on the board are worth until the win pops them, and what the boosters were doing.
  int prize = 0;
  bool wasAtWork = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (DataManager::Level() == kPlainLevel + 1) return true;
        prize = 150;
        for (const Devoz* fruit : Board().ListDevoz()) prize += fruit->devozItem->coin;
        wasAtWork = Mode().boosters->IsAtWork();
        return false;
      },
      kTokenSeconds + 1));
  EXPECT_TRUE(Mode().IsDecided());
  if (moment == Moment::WithAMergeUnderWay) {
    ASSERT_TRUE(Mode().IsMerging()) << "the pair is merging as the goal is met";
    // The fruit that it makes joins the board after the win, and pays as any other.
    prize += FruitBoard::Definition(Size4).coin;
  }
  EXPECT_EQ(wasAtWork, isAtWork);
  EXPECT_EQ(DataManager::Coin() + DataManager::BuildingHammer(), 0) << "held until the win screen pays them";
  for (const char* offer : kOffers) EXPECT_FALSE(IsVisible(offer)) << offer;
  if (moment == Moment::WithTheContinuesAdOnItsWay && GetParam().then == Then::PlayOn) {
    ASSERT_FALSE(IsVisible("TestAd")) << "the ad shows once the level is won";
    WatchAd();
    EXPECT_TRUE(Mode().isFinished()) << "the ad's reward revives nothing";
  }
  EXPECT_EQ(DataManager::Booster(EBoosterType::SHAKE), shakes);
  EXPECT_FALSE(Mode().boosters->IsUsingBooster());
  TapEverything();
  EXPECT_EQ(IsVisible("UISettingPopup"), moment == Moment::InAPause) << "the pause button pauses nothing";
  const auto expectPaidOnce = [&] {
    EXPECT_EQ(DataManager::Level(), kPlainLevel + 1);
    EXPECT_EQ(DataManager::Ticket(), 1);
    EXPECT_EQ(DataManager::Heart(), 5);
    EXPECT_EQ(DataManager::Booster(EBoosterType::BOMB), bombs);
    EXPECT_EQ(DataManager::Booster(EBoosterType::SHAKE), shakes);
    EXPECT_EQ(DataManager::Booster(EBoosterType::CLEAR), clears);
  };
  expectPaidOnce();

  switch (const Then then = GetParam().then) {
    case Then::Quit:
    case Then::Kill:
      then == Then::Kill ? KillAndRestartInMenu() : RestartInMenu();
      break;
    case Then::LeaveBySettings:
      TapWhenReady("UISettingPopup/mainMenuButton");
      AwaitPastAds("UIMainMenuScreen");
      break;
    case Then::PlayOn:
    case Then::RestartBySettings:
      if (moment == Moment::InAPause) {
        Wait(3);
        EXPECT_FALSE(IsVisible("UIADWinScreen")) << "the win screen waits for the pause to end";
        TapWhenReady(then == Then::PlayOn ? "UISettingPopup/closeButton" : "UISettingPopup/restartButton");
      }
      Await("UIADWinScreen", 8);
      EXPECT_EQ(finishes.count, isAtWork ? 1 : 0) << "the bar hears of a booster's end once";
      TapWhenReady("nextButton");
      EXPECT_EQ(TextOf("addCoinAmountText"), std::to_string(prize));
      AwaitPastAds("UIMainMenuScreen");
      break;
  }
  expectPaidOnce();
  EXPECT_EQ(DataManager::Coin(), prize);
  EXPECT_EQ(DataManager::BuildingHammer(), DataManager::Require().BuildingQuestContainer().hammerRewardPerLevel);
}

std::vector<DecidedWin> EveryDecidedWin() {
  constexpr std::array<std::pair<const char*, Moment>, 11> kMoments{
      {{"InPlay", Moment::InPlay},
       {"BehindTheContinue", Moment::BehindTheContinue},
       {"WithTheContinuesAdOnItsWay", Moment::WithTheContinuesAdOnItsWay},
       {"BehindTheTimeOffer", Moment::BehindTheTimeOffer},
       {"InAPause", Moment::InAPause},
       {"InAShake", Moment::InAShake},
       {"InAClear", Moment::InAClear},
       {"WithABombArmed", Moment::WithABombArmed},
       {"InTheBoosterShop", Moment::InTheBoosterShop},
       {"InTheClearsQuestion", Moment::InTheClearsQuestion},
       {"WithAMergeUnderWay", Moment::WithAMergeUnderWay}}};
  constexpr std::array<std::pair<const char*, Then>, 5> kThens{{{"PlayedOn", Then::PlayOn},
                                                                {"Quit", Then::Quit},
                                                                {"Killed", Then::Kill},
                                                                {"LeftBySettings", Then::LeaveBySettings},
                                                                {"RestartedBySettings", Then::RestartBySettings}}};
  std::vector<DecidedWin> wins;
  for (const auto& [moment, value] : kMoments) {
    for (const auto& [then, how] : kThens) {
      const bool bySettings = how == Then::LeaveBySettings || how == Then::RestartBySettings;
      if (!bySettings || value == Moment::InAPause) wins.push_back({Format("{}{}", moment, then), value, how});
    }
  }
  return wins;
}

INSTANTIATE_TEST_SUITE_P(Moments, DecidedWins, testing::ValuesIn(EveryDecidedWin()),
                         [](const testing::TestParamInfo<DecidedWin>& info) { return info.param.name; });

// The heart warning takes the settings popup's place on the screen; a no brings the popup back as it was, with the
// level still paused and nothing spent.
TEST_F(LevelEnd, TheHeartWarningTakesTheSettingsPlaceAndANoBringsThemBack) {
  Play(LevelWith({FruitGoal(Size2)}));
  for (const char* leave : {"mainMenuButton", "restartButton"}) {
    SCOPED_TRACE(leave);
    TapWhenReady("pauseButton");
    TapWhenReady(Format("UISettingPopup/{}", leave));
    Await("UIDecreaseHeart/confirmButton");
    EXPECT_FALSE(IsVisible("UISettingPopup/closeButton"));
    EXPECT_FALSE(IsVisible("UISettingPopup/dim"));
    TapWhenReady("UIDecreaseHeart/closeButton");
    AwaitGone("UIDecreaseHeart");
    EXPECT_TRUE(CanTap(Format("UISettingPopup/{}", leave)));
    EXPECT_EQ(GameStatus::GameState(), EGameState::PAUSE);
    TapWhenReady("UISettingPopup/closeButton");
    AwaitGone("UISettingPopup");
  }
  EXPECT_EQ(DataManager::Heart(), 5);
}

// A level that the player leaves for a heart, for the menu or a new attempt, is decided by that choice: a goal's token
// that lands under the curtain wins nothing.
TEST_F(LevelEnd, ALevelLeftForAHeartWinsNothingUnderTheCurtain) {
  for (const char* leave : {"mainMenuButton", "restartButton"}) {
    SCOPED_TRACE(leave);
    Play(LevelWith({FruitGoal(Size2)}));
    PlacePair(Size1);
    Wait(0.3f);
    Tap("pauseButton");
    TapWhenReady(Format("UISettingPopup/{}", leave));
    TapWhenReady("UIDecreaseHeart/confirmButton");
    Wait(kTokenSeconds + 2);
    EXPECT_EQ(DataManager::Level(), kPlainLevel);
    EXPECT_EQ(DataManager::Heart(), 4);
    RestartInMenu();
    EXPECT_EQ(DataManager::Level(), kPlainLevel);
    EXPECT_EQ(DataManager::Coin() + DataManager::BuildingHammer(), 0);
    ForgetAll();
  }
}

TEST_F(LevelEnd, ANewPlayerWinsWithoutADoublingOfferAndMovesOnInTheTutorial) {
  Open(LevelWith({FruitGoal(Size2)}), 1);
  UITutorial::SetTutorialStep(tutorial_step::kFirstGameGuided);
  Await("UIStartTutorial");
  // The first drop's press closes the page.
  DropAt(0);
  DropAt(0);
  Await("nextButton");
  EXPECT_FALSE(IsVisible("x2CoinButton"));
  EXPECT_EQ(UITutorial::TutorialStep(), tutorial_step::kFirstGameOver);
}

TEST_F(LevelEnd, AGoalTakesNoMoreTokensThanItNeedsAndNothingFromTheLargestPair) {
  Play(LevelWith({FruitGoal(Size2, 2), kFarGoal}));
  for (const float x : {-2.5f, 0.0f, 2.5f}) PlacePair(Size1, x);
  Wait(kTokenSeconds);
  EXPECT_EQ(Missing(0), 0);
  EXPECT_TRUE(IsVisible("completeMark"));
  Board().DestroyUpTo(Size11);
  PlacePair(Size11);
  Wait(kTokenSeconds);
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(Missing(1), kFarGoal.requireAmount);
}

TEST_F(LevelEnd, AComboBonusThatReachesTheScoreWins) {
  // The two merges make 30, and their combo 50 more.
  Play(WithScore(LevelWith({}), 70));
  EXPECT_EQ(TextOf("scoreCountText"), "0/70");
  PlaceOnFloor(Size2, 1.9f * DevozRadius(Size2));
  PlaceOnFloor(Size1, 0);
  Place(Size1, {0, kFloor + 2.9f * DevozRadius(Size1)});
  ASSERT_TRUE(RunUntil([] { return Mode().Score() == 30; }, 2));
  ASSERT_TRUE(RunUntil([] { return Mode().isFinished(); }, 6));
  Wait(0.8f);
  EXPECT_EQ(TextOf("scoreCountText"), "70/70");
  Await("UIADWinScreen");
}

TEST_F(LevelEnd, AReviveRemovesTheSmallFruitsForATicket) {
  Play(LevelWith(), kPlainLevel, GiveTicket);
  PlaceOnFloor(Size5, 2);
  PlaceOnFloor(Size4, -2);
  CrossLoseLine();
  TapWhenReady("UIContinue/ticketButton");
  AwaitGone("UIContinue");
  Wait(0.5f);
  EXPECT_EQ(Sizes(), std::vector{5});
  EXPECT_EQ(DataManager::Ticket(), 0);
  EXPECT_TRUE(Mode().IsPlaying());
}

TEST_F(LevelEnd, ARefusedReviveCostsAHeart) {
  Play(LevelWith());
  CrossLoseLine();
  TapWhenReady("UIContinue/closeButton");
  ExpectFreshAttemptForAHeart("adventure_over_line");
}

// No landing in play reaches a won level: a goal that is met takes no more tokens, and the win stops the score's
// flights. So the landing is announced here, as the goals' tracker would, in the frames after the win.
TEST_F(LevelEnd, ALandingAfterTheWinWinsNothingMore) {
  DropTheWinningCherry(kPlainLevel);
  ASSERT_TRUE(RunUntil([] { return Mode().IsDecided(); }, kTokenSeconds + 1));
  for (int frame = 0; frame < 3; ++frame) {
    Mode().missions->OnLanded.Emit();
    RunFrame();
  }
  EXPECT_EQ(DataManager::Level(), kPlainLevel + 1) << "raised once";
  TapWhenReady("nextButton");
  AwaitPastAds("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Coin(), CherryPrize());
}

TEST_F(LevelEnd, BoughtSecondsResumePlayAndRefusingThemCostsAHeart) {
  // More tickets than the price, so that a second charge shows.
  RunOutOfTime([] { DataManager::AddTicket(3, {}); });
  const int tickets = DataManager::Ticket();
  const int ticketSeconds = ConfigManager::Require().BonusTimeSystem().ticketTimeRevive;
  EXPECT_EQ(TextOf("remainTimeCount"), "00:00");
  TapWhenReady("UIBuyMorePopup/buyAD");
  WatchAd();
  AwaitGone("UIBuyMorePopup");
  EXPECT_NEAR(*Mode().Limits().seconds, 30, 1);
  EXPECT_FALSE(IsVisible("warningScreen"));
  Await("warningScreen", 21);

  TapWhenReady("UIBuyMorePopup/buyCoin");
  AwaitGone("UIBuyMorePopup");
  EXPECT_NEAR(*Mode().Limits().seconds, ticketSeconds, 1);
  EXPECT_EQ(DataManager::Ticket(), tickets - 1);

  TapWhenReady("UIBuyMorePopup/closeButton", ticketSeconds + 5);
  ExpectFreshAttemptForAHeart("out_of_time");
}

TEST_F(LevelEnd, TheLastHeartLeadsThroughTheHeartShopToTheMenu) {
  RunOutOfTime([] { DataManager::DecreaseHeart(4); });
  TapWhenReady("UIBuyMorePopup/closeButton");
  TapWhenReady("UIBuyMoreHeart/closeButton");
  Await("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Heart(), 0);
}

TEST_F(LevelEnd, TheLastMoveStillMergesAndWins) {
  Play(WithMoves(LevelWith({FruitGoal(Size2)}), 2));
  DropAt(0);
  EXPECT_EQ(TextOf("remainFruitsCount"), "1");
  DropAt(0);
  Await("UIADWinScreen");
  EXPECT_EQ(DataManager::Heart(), 5);
}

TEST_F(LevelEnd, RunningOutOfMovesEndsOnTheLoseScreenForOneHeart) {
  RunOutOfMoves();
  EXPECT_EQ(DataManager::Heart(), 4);
  EXPECT_EQ(TextOf("heartCountText"), "4");
  const std::string countdown = TextOf("heartText");
  Wait(2);
  EXPECT_NE(TextOf("heartText"), countdown) << "the refill countdown ticks";
  EXPECT_EQ(DrawnStars(), (std::array{0.75f, 0.0f, 0.0f})) << "a quarter of the goals fills three quarters of a star";
  EXPECT_FALSE(IsVisible("continueButton")) << "with a heart left, the one way on is the restart";

  TapWhenReady("restartButton");
  AwaitPastAds("UIMissionContainer");
  AwaitBoard();
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(TextOf("remainFruitsCount"), "1");
  EXPECT_EQ(DataManager::Heart(), 4) << "the restart itself is free";
  EXPECT_EQ(DataManager::Level(), kPlainLevel);
  EXPECT_EQ(PlayStreaks::ConsecutiveLose(EGameMode::ADVENTURE), 1);
  EXPECT_EQ(TimesLogged("out_of_move"), 1);
}

TEST_F(LevelEnd, AFruitAtTheLineAfterTheLastMoveSellsNoRevive) {
  Play(WithMoves(LevelWith(), 1), kPlainLevel, GiveTicket);
  DropAt(-2);
  CrossLoseLine();
  ExpectTheLastMoveSellsNothing();
}

TEST_F(LevelEnd, TheClockStopsAtTheLastMoveAndSellsNoSeconds) {
  Play(WithMoves(Timed(LevelWith(), 2), 1), kPlainLevel, GiveTicket);
  DropAt(-2);
  const float left = *Mode().Limits().seconds;
  Wait(2.5f);
  EXPECT_EQ(*Mode().Limits().seconds, left);
  // Its fruit crosses the line where the time offer would have been open.
  CrossLoseLine();
  ExpectTheLastMoveSellsNothing();
}

TEST_F(LevelEnd, ALoseScreenWithoutAHeartOffersTheHeartShopAndTheMenu) {
  RunOutOfMoves([] { DataManager::DecreaseHeart(4); });
  EXPECT_EQ(DataManager::Heart(), 0);
  TapWhenReady("restartButton");
  EXPECT_TRUE(WasLogged("Show popup")) << "noted on the way to the heart shop, as information, not as an error";
  TapWhenReady("UIBuyMoreHeart/closeButton");
  AwaitGone("UIBuyMoreHeart");
  EXPECT_TRUE(IsVisible("UIADLoseScreen"));
  TapWhenReady("continueButton");
  Await("UIMainMenuScreen");
  EXPECT_EQ(DataManager::Heart(), 0);
  EXPECT_EQ(DataManager::Level(), kPlainLevel);
}

// The restart costs no heart, so one left plays the level again and leaves the heart shop shut.
TEST_F(LevelEnd, TheLoseScreensRestartWithOneHeartLeftPlaysOn) {
  RunOutOfMoves([] { DataManager::DecreaseHeart(3); });
  EXPECT_EQ(DataManager::Heart(), 1);
  EXPECT_FALSE(IsVisible("continueButton"));
  TapWhenReady("restartButton");
  AwaitPastAds("UIMissionContainer");
  AwaitBoard();
  EXPECT_EQ(DataManager::Heart(), 1);
  EXPECT_FALSE(IsVisible("UIBuyMoreHeart"));
  EXPECT_FALSE(WasLogged("Show popup"));
}

TEST_F(LevelEnd, AGameClosedOnTheLoseScreenCostsNoMoreAtItsNextStart) {
  RunOutOfMoves();
  RestartInMenu();
  EXPECT_EQ(DataManager::Heart(), 4);
  EXPECT_EQ(DataManager::Level(), kPlainLevel);
  EXPECT_EQ(DataManager::Coin(), 0);
  EXPECT_EQ(PlayStreaks::ConsecutiveLose(EGameMode::ADVENTURE), 1);
  EXPECT_EQ(TimesLogged("out_of_move"), 1);
}

TEST_F(LevelEnd, ARunLeftForARestartRaisesNoPopupOverTheNextAttempt) {
  Play(LevelWith());
  Tap("pauseButton");
  CrossLoseLine();
  TapWhenReady("UISettingPopup/restartButton");
  TapWhenReady("UIDecreaseHeart/confirmButton");
  AwaitPastAds("UIMissionContainer");
  EXPECT_FALSE(IsVisible("UIContinue"));
  EXPECT_EQ(DataManager::Heart(), 4);
  EXPECT_EQ(TimesLogged("level_retry"), 1);
}

TEST_F(LevelEnd, TheLoseScreenRestartsCleanlyAndChargesNoArmedBomb) {
  LevelData level = WithScore(LevelWith(), 500);
  level.items = {{item_id::kBox, ItemType::Object, {3, 0}}};
  Play(level);
  DropAt(0);
  Wait(1);
  const int bombs = DataManager::Booster(EBoosterType::BOMB);
  TapWhenReady("BOMB");
  Mode().RestartLevel();
  AwaitBoard();
  EXPECT_EQ(DataManager::Booster(EBoosterType::BOMB), bombs);

  ShowScreen<UIADLoseScreen>()->SetUp(0);
  TapWhenReady("restartButton");
  AwaitPastAds("UIMissionContainer");
  AwaitBoard();
  EXPECT_EQ(Mode().Object().GetAllInChildren<Devoz>().size(), 2u) << "the held fruit and the waiting one";
  EXPECT_EQ(Board().itemContainer->ChildCount(), 1);
  PlacePair(Size1);
  Wait(1);
  EXPECT_EQ(Mode().Score(), 10);
  EXPECT_EQ(DataManager::HighScoreClassicMode(), 0);
}

}  // namespace
}  // namespace plumfall
