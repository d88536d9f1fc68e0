#include "game/data/heart_manager.h"

#include <charconv>

#include "game/ui/popups/ui_buy_more_heart.h"
#include "kit/language/mutil_language.h"
#include "platform/preferences.h"
#include "support/game_data_test.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

class HeartManagerTest : public GameDataTest {
 protected:
  void SetUp() override {
    platform.Time().SetUtcOffsetMs(7 * kMsPerHour);
    platform.Time().Advance(0.4);
    Launch();
  }

  void Play(double minutes) {
    PassMinutes(minutes);
    RunFrames(2);
  }

  void StayAway(double minutes) {
    Quit();
    PassMinutes(minutes);
    Launch();
    RunFrames(2);
  }

  static std::string Countdown() { return HeartManager::Require().GetTimeRemaningText(); }
};

TEST_F(HeartManagerTest, HeartsReturnEveryHalfHourAndASecondLossKeepsThePeriod) {
  DataManager::DecreaseHeart(1);
  EXPECT_EQ(Countdown(), "30:00");
  platform.Time().Advance(1);
  EXPECT_EQ(Countdown(), "29:59");
  Play(10);
  DataManager::DecreaseHeart(1);
  Play(19);
  EXPECT_EQ(DataManager::Heart(), 3);
  Play(1);
  EXPECT_EQ(DataManager::Heart(), 4);
  Play(30);
  EXPECT_EQ(Countdown(), "Full");
  EXPECT_EQ(HeartManager::lastTime(), "");
}

TEST_F(HeartManagerTest, TimeAwayEarnsWholePeriodsAndKeepsTheRest) {
  DataManager::DecreaseHeart(4);
  StayAway(65);
  EXPECT_EQ(DataManager::Heart(), 3);
  EXPECT_EQ(Countdown(), "25:00");
  StayAway(60 * 24 * 400);
  EXPECT_EQ(DataManager::Heart(), 5);
  EXPECT_EQ(HeartManager::lastTime(), "");
}

TEST_F(HeartManagerTest, AMissingOrUnreadableStampStartsANewPeriod) {
  for (const char* stamp : {"", "yesterday", "13/45/2026 10:00:00"}) {
    DataManager::DecreaseHeart(5);
    Prefs().SetString("last_heart_time", stamp);
    StayAway(90);
    EXPECT_EQ(Countdown(), "30:00") << stamp;
    Play(30);
    EXPECT_EQ(DataManager::Heart(), 1) << stamp;
  }
}

// The stamp is local time, so a clock set back and a zone moved west both put it ahead of the clock. The period starts
// again at the first look, and the next heart is one period away from there, not from the old stamp.
TEST_F(HeartManagerTest, AClockSetBackHoldsTheNextHeartBackForOnePeriodAtMost) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool isAway;
  };
  const Case cases[] = {
      {"set back a day, running", [this] { platform.Time().ShiftWallClock(-86'400); }, false},
      {"set back a day, closed", [this] { platform.Time().ShiftWallClock(-86'400); }, true},
      {"zone moved three hours west", [this] { platform.Time().SetUtcOffsetMs(4 * kMsPerHour); }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    DataManager::IncreaseHeart(5);
    DataManager::DecreaseHeart(2);
    Play(5);
    test.apply();
    test.isAway ? StayAway(45) : RunFrames(1);
    EXPECT_EQ(DataManager::Heart(), 3) << "nothing is given for time that did not pass";
    EXPECT_EQ(Countdown(), "30:00");
    Play(29);
    EXPECT_EQ(DataManager::Heart(), 3);
    Play(1);
    EXPECT_EQ(DataManager::Heart(), 4);
    platform.Time().SetUtcOffsetMs(7 * kMsPerHour);
  }
}

// A player comes back to the same hearts and the same countdown after the same time, whether the game ran on with its
// frames stopped (a sleep), its window was minimised, or it was quit or killed and started again.
class HeartsAcrossTime : public MenuTest {
 protected:
  enum class Moment { Slept, Minimised, Restarted, Killed };

  void LetPass(Moment moment, double seconds) {
    switch (moment) {
      case Moment::Slept:
        return SleepFor(seconds);
      case Moment::Minimised:
        return MinimizeFor(seconds);
      case Moment::Restarted:
        Quit();
        break;
      case Moment::Killed:
        Kill();
        break;
    }
    WallClock().Advance(seconds);
    Launch();
    AwaitQuietMenu();
  }

  // The heart counter's countdown, after the count on its icon.
  [[nodiscard]] std::string ShownCountdown() const {
    const std::string shown = TextOf("heartText");
    return shown.substr(shown.rfind(' ') + 1);
  }

  // Seconds to the next heart as the heart counter shows them.
  [[nodiscard]] int ShownSecondsLeft() const { return SecondsIn(ShownCountdown()); }

  // The seconds of a countdown such as "29:58"; -1 for any other text.
  [[nodiscard]] static int SecondsIn(const std::string& shown) {
    int minutes = -1;
    int seconds = -1;
    const char* end = shown.data() + shown.size();
    const auto [colon, error] = std::from_chars(shown.data(), end, minutes);
    if (error != std::errc() || colon == end || *colon != ':') return -1;
    std::from_chars(colon + 1, end, seconds);
    return minutes * 60 + seconds;
  }

  // The amounts of the refill's claims logged since the test began.
  [[nodiscard]] static std::vector<int> RestoredClaims() {
    static constexpr std::string_view kPlace = R"("heart_restore")";
    static constexpr std::string_view kAmount = R"("amount":)";
    const std::string logged = LoggedText();
    std::vector<int> amounts;
    for (size_t at = logged.find(kPlace); at != std::string::npos; at = logged.find(kPlace, at + 1)) {
      const size_t amount = logged.find(kAmount, at) + kAmount.size();
      int value = 0;
      std::from_chars(logged.data() + amount, logged.data() + logged.size(), value);
      amounts.push_back(value);
    }
    return amounts;
  }

  static int64_t NowSeconds() { return Clock().NowMs() / kMsPerSecond; }
};

TEST_F(HeartsAcrossTime, EveryWholePeriodIsGivenAndTheRestCountsTowardsTheNext) {
  constexpr int64_t kPeriod = HeartManager::kRefillSeconds;
  struct Case {
    int lost;
    double seconds;
    int restored;
  };
  const Case cases[] = {
      {5, 99'999, 5},  // a day and more: full
      {3, 3'000, 1},   // one period and two thirds of the next
      {5, 5'500, 3},   // three periods and a little
      {1, 600, 0},     // not one period
  };
  const std::pair<Moment, const char*> moments[] = {{Moment::Slept, "slept"},
                                                    {Moment::Minimised, "minimised"},
                                                    {Moment::Restarted, "restarted"},
                                                    {Moment::Killed, "killed"}};
  LaunchInMenu();
  for (const auto& [moment, name] : moments) {
    for (const Case& test : cases) {
      SCOPED_TRACE(Format("{} lost, {} s, {}", test.lost, test.seconds, name));
      DataManager::DecreaseHeart(test.lost);
      const int64_t lostAt = NowSeconds();
      const size_t claimsBefore = RestoredClaims().size();
      Wait(1);
      LetPass(moment, test.seconds);

      const int hearts = Wallet::kFullHearts - test.lost + test.restored;
      EXPECT_EQ(Wallet::Heart(), hearts);
      const std::vector<int> claims = RestoredClaims();
      EXPECT_EQ(std::vector(claims.begin() + static_cast<ptrdiff_t>(claimsBefore), claims.end()),
                test.restored > 0 ? std::vector{test.restored} : std::vector<int>{})
          << "one claim for all the periods that the look found";
      if (hearts == Wallet::kFullHearts) {
        EXPECT_EQ(ShownCountdown(), "Full");
      } else {
        EXPECT_NEAR(ShownSecondsLeft(), kPeriod - (NowSeconds() - lostAt) % kPeriod, 1);
      }
      // What the look gave is kept, and nothing more is given for the same time.
      const std::string stamp = HeartManager::lastTime();
      RestartInMenu();
      EXPECT_EQ(Wallet::Heart(), hearts);
      EXPECT_EQ(HeartManager::lastTime(), stamp);
      Wallet::IncreaseHeart(Wallet::kFullHearts);
    }
  }
}

// The first frame after the time jumps shows what the time gave, on the menu's counter and in the heart shop, whichever
// of them runs its frame before the refill does.
TEST_F(HeartsAcrossTime, TheFirstFrameBackShowsWhatTheTimeGave) {
  const std::pair<const char*, std::function<void(double)>> jumps[] = {
      {"slept", [this](double seconds) { SleepFor(seconds); }},
      {"minimised", [this](double seconds) { MinimizeFor(seconds); }},
      {"clock moved on",
       [this](double seconds) {
         WallClock().ShiftWallClock(seconds);
         RunFrame();
       }},
  };
  LaunchInMenu();
  for (const auto& [jump, pass] : jumps) {
    SCOPED_TRACE(jump);
    for (const bool inTheShop : {false, true}) {
      // Built after the refill's manager, the shop's frame comes after its own; built again, so does the menu's.
      Wallet::IncreaseHeart(Wallet::kFullHearts);
      RestartInMenu();
      DataManager::DecreaseHeart(Wallet::kFullHearts);
      if (inTheShop) {
        ShowPopup<UIBuyMoreHeart>();
        Wait(1);
      }
      // One period and a third of the next: one heart, with twenty minutes to the one after.
      pass(HeartManager::kRefillSeconds * 4 / 3);
      ASSERT_EQ(Wallet::Heart(), 1);
      EXPECT_NEAR(ShownSecondsLeft(), 20 * 60, 2) << "on the menu";
      if (inTheShop) {
        EXPECT_NEAR(SecondsIn(TextOf("UIBuyMoreHeart/heartCDTexts")), 20 * 60, 2);
        EXPECT_EQ(TextOf("UIBuyMoreHeart/title"), Localised("buy_more_heart"));
        UIManager::Require().HideAllPopup();
      }
    }
  }
}

}  // namespace
}  // namespace plumfall
