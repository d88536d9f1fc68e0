/*
 * Runs the event log against a loopback server that plays the log backend, and checks the socket
 * messages, the cache stored in the preferences and the numbers that events take. Serve chooses
 * the replies, LogIn connects the manager and waits for the login to show in the log, and a test
 * then logs events and reads back what the server received. The server's messages pile up over a
 * whole test, even across Quit, so the counters for logins and for events looked at run on as
 * well.
 */
#include <ctime>
#include <numeric>

#include "base/archive.h"
#include "base/format.h"
#include "core/resources/db_sprite_resource_so.h"
#include "game/backend/log_event_manager.h"
#include "game/backend/log_tracker.h"
#include "support/network_test.h"

namespace plumfall {
namespace {

Json Parsed(std::string_view text) { return Json::Parse(text).value(); }

class Channel : public NetworkTest {
 protected:
  void SetUp() override { Serve(true); }

  void Serve(bool acknowledges) {
    // A login gets a credential, and any other message gets an ack that repeats its sequenceId.
    // With acknowledges false the login still succeeds, which leaves events sent but unconfirmed.
    server.OnMessage([acknowledges](const std::string& text) -> std::vector<std::string> {
      const Json message = Parsed(text);
      if (message.Has("auth")) return {R"({"auth":"True","playerUUID":"credential"})"};
      if (!acknowledges) return {};
      return {Format(R"({{"log":{{"ack":{}}}}})", message["log"]["sequenceId"].Write())};
    });
  }

  void Start() {
    Settings().Set("backend.logSocketUrl", server.SocketUrl("/game/app"));
    Connect([](GameObject& managers) { managers.AddChild("LogEventManager").Add<LogEventManager>(); });
  }

  void AwaitLogin() {
    ++logins_;
    // Splitting at the reply gives one piece more than it occurs, so one login makes 2 pieces and
    // 2 > 1 ends the wait. Without the count, the text of an earlier login would satisfy the wait
    // for a later one.
    ASSERT_TRUE(RunUntil([&] { return Split(LoggedText(), R"({"auth":"True")").size() > logins_; }));
  }

  void LogIn() {
    Start();
    AwaitLogin();
  }

  [[nodiscard]] std::vector<Json> Events() const {
    std::vector<Json> events;
    for (const std::string& text : server.Messages()) {
      // Logins are passed over, but an event that was sent twice is listed twice, which the
      // restart test depends on.
      if (text.starts_with(R"({"log")")) events.push_back(Parsed(text)["log"]);
    }
    return events;
  }

  std::vector<int> AwaitIds(size_t count) {
    // The count is only a minimum. All ids that have arrived are returned, so a test that compares
    // the whole list also notices surplus events.
    EXPECT_TRUE(RunUntil([&] { return Events().size() >= count; }));
    std::vector<int> ids;
    for (const Json& event : Events()) ids.push_back(event["sequenceId"].AsInt().value());
    return ids;
  }

  // The name and the data of the oldest event that has not been looked at.
  std::string NextEvent() {
    AwaitIds(++eventsSeen_);
    const Json event = Events().at(eventsSeen_ - 1);
    return event["eventName"].AsString().value() + event["eventData"].Write();
  }

  void AwaitEmptyCache() {
    EXPECT_TRUE(RunUntil([] { return Prefs().GetString("logs_cache") == "[]"; }));
  }

  static void LogSomething() { LogEventManager::LogPlayerAction("change_name"); }

  // Stores that many events as an earlier run would have left them.
  static void StoreBacklog(int count) {
    const std::string data = ToJson(LogParameters());
    std::vector<std::string> entries;
    for (int id = 1; id <= count; ++id) {
      entries.push_back(Format(R"({{"log":{{"sequenceId":{},"eventName":"buy","eventData":{}}}}})", id, data));
    }
    Prefs().SetString("logs_cache", "[" + Join(entries, ",") + "]");
    // New events must go on after the stored ones: a backlog of 200 holds 1 to 200 and makes 201
    // the next number.
    Prefs().SetInt("logsequenceid", count + 1);
  }

 private:
  size_t logins_ = 0;
  size_t eventsSeen_ = 0;
};

TEST_F(Channel, TheFirstLoginEarnsACredentialThatIsUsedButNeverLogged) {
  LogIn();
  EXPECT_EQ(server.Requests().at(0).path, "/game/app.adr");
  const std::string name = Parsed(server.Messages().at(0))["auth"]["name"].AsString().value();
  // The prefix takes 10 characters, so a length of 15 leaves five for the rest of the name.
  EXPECT_TRUE(name.starts_with("Player_ID_") && name.size() == 15) << name;

  Quit();
  LogIn();
  // The second login sends the credential from the first reply in place of a name, so it must have
  // outlived the Quit.
  EXPECT_TRUE(server.Messages().at(1).starts_with(R"({"auth":{"playerUUID":"credential","appVersion":")"));
  EXPECT_FALSE(WasLogged("credential"));
}

TEST_F(Channel, EventsLeaveOutWhatIsUnsetButNotAZeroLevel) {
  LogIn();
  *StoreCurrency::source = [] { return "EUR"; };
  const DataTypeResource gold(RES_type::GOLD);
  const std::string goldName = DB_SpriteResourceSO::Instance()->GetNameResource(gold).value();

  // The gold item keeps its amount of 0, while the booster with id 99 has no name to give and is
  // written with its amount alone.
  LogEventManager::LogBuy({{gold, 0}, {{RES_type::BOOSTER, 99}, 2}}, "revive");
  EXPECT_EQ(NextEvent(), R"(buy{"level":0,"mode":0,"where":{"name":"revive"},"type":"sink","items":[{"name":")" +
                             goldName + R"(","amount":0},{"amount":2}]})");
  LogEventManager::LogAdsIntertial(0, {4, EGameMode::RANKING});
  EXPECT_EQ(NextEvent(), R"(all_action_show_inter{"level":4,"mode":2})");
  LogEventManager::LogAdsReward({}, "shop", "buy_heart");
  EXPECT_EQ(NextEvent(),
            R"(all_action_click_reward{"level":0,"mode":0,"where":{"name":"shop"},"claimBy":"buy_heart"})");
  LogEventManager::LogBuyInapp("pack", "shop", 0.99, {});
  EXPECT_EQ(NextEvent(), R"(purchase_action{"level":1,"mode":1,"where":{"name":"shop"},"packageName":"pack",)"
                         R"("currencyCode":"EUR","price":0.99})");
  EXPECT_EQ(Events().at(0)["timestamp"], Json(Clock().NowMs()));
  AwaitEmptyCache();
}

TEST_F(Channel, NumbersWrapAndEventsFromBeforeTheLoginGoWithTheNextOne) {
  // Two below the largest int: the first event takes this number and the second is already back at
  // 1, so the count restarts before it can overflow.
  Prefs().SetInt("logsequenceid", 2'147'483'645);
  Start();
  LogSomething();
  LogSomething();
  AwaitLogin();
  // A login by itself sends no events. The third event takes the two waiting ones with it, ahead
  // of itself.
  EXPECT_TRUE(Events().empty());
  LogSomething();
  EXPECT_EQ(AwaitIds(3), (std::vector{2'147'483'645, 1, 2}));
}

TEST_F(Channel, NoEventIsLostToADroppedConnectionOrARestart) {
  Serve(false);
  LogIn();
  LogSomething();
  AwaitIds(1);
  server.DropSockets();
  ASSERT_TRUE(RunUntil([&] { return Split(LoggedText(), "LogServer").size() > 5; }));

  Serve(true);
  LogSomething();
  AwaitLogin();
  LogSomething();
  EXPECT_EQ(AwaitIds(3), (std::vector{1, 2, 3}));
  ASSERT_TRUE(RunUntil([] { return WasLogged(R"("ack":3)"); }));

  LogSomething();
  AwaitIds(4);
  ASSERT_TRUE(RunUntil([] { return WasLogged(R"("ack":4)"); }));
  Quit();
  LogIn();
  LogSomething();
  // Event 1 went out while the server did not acknowledge, so it stayed in the cache and is sent
  // again after the restart. Events 2 to 4 were acknowledged and are not repeated, and the new
  // event takes 5.
  EXPECT_EQ(AwaitIds(6), (std::vector{1, 2, 3, 4, 1, 5}));
  AwaitEmptyCache();
}

TEST_F(Channel, GarbageAndRefusalsNeitherLogInNorAcknowledge) {
  // Each reply is broken in its own way: cut short, not an object, without an id, a refusal that
  // carries an id, a log that is a number and an ack that is text.
  server.OnMessage([](const std::string&) {
    return std::vector<std::string>{R"({"auth":true,"playerUUID":"cut)",  "[1]",          R"({"auth":true})",
                                    R"({"auth":false,"playerUUID":"x"})", R"({"log":1})", R"({"log":{"ack":"last"}})"};
  });
  // A stored cache that cannot be parsed has to count as empty, so that just the two events logged
  // below are found in it at the end.
  Prefs().SetString("logs_cache", "[{");
  Start();
  LogSomething();
  // This text is in the last of the replies, so once it is logged the ones before it have been
  // received too.
  ASSERT_TRUE(RunUntil([] { return WasLogged("last"); }));
  LogSomething();
  Quit();
  EXPECT_EQ(Parsed(Prefs().GetString("logs_cache")).Items().size(), 2u);
  EXPECT_EQ(LogEventManager::PlayerUUID(), "");
  EXPECT_FALSE(WasLogged(R"("eventName")") || WasLogged("cut"));
}

TEST_F(Channel, ALongBacklogDrainsInOrderOverManyFrames) {
  StoreBacklog(200);
  LogIn();
  LogSomething();
  // If the call sent the whole backlog at once, number 100 would be in the log by now.
  EXPECT_FALSE(WasLogged(R"("sequenceId":100)"));
  AwaitEmptyCache();
  std::vector<int> expected(201);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(AwaitIds(201), expected);
}

TEST_F(Channel, OneMoreEventOnTenThousandCostsLessThanAFrame) {
  // A server that stalls acknowledges nothing, so the cache keeps all its entries while the cost
  // of one more is measured.
  server.Route("", Fault(ServerFault::Stall));
  StoreBacklog(10'000);
  Start();
  // Processor time, at its best of a few tries, so that a busy machine does not fail the test.
  double seconds = 1;
  for (int i = 0; i < 5; ++i) {
    const std::clock_t start = std::clock();
    LogSomething();
    RunFrame();
    seconds = std::min(seconds, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  RecordProperty("microseconds", static_cast<int>(seconds * 1e6));
#ifdef __SANITIZE_THREAD__
  // The thread checker makes every memory access several times slower.
  constexpr double kSlowdown = 10;
#else
  constexpr double kSlowdown = 1;
#endif
  EXPECT_LT(seconds, Time::kFixedStep * kSlowdown);
  // The backlog ends at 10000 and each of the five tries adds one event, which makes 10005 the
  // last number.
  EXPECT_TRUE(ContainsText(Prefs().GetString("logs_cache"), R"("sequenceId":10005)"));
}

TEST_F(Channel, ThePlayTrackerReportsTimesAndStreaks) {
  LogIn();
  GameManager::ChangeGameMode(EGameMode::ADVENTURE);
  GameManager::SetCurrentLevel(7);
  LogTracker::SetConsecutiveWin(2, false, EGameMode::ADVENTURE);
  const std::string level = R"({"level":7,"mode":1,)";

  LogTracker::OnStartGame(5);
  EXPECT_EQ(NextEvent(), "level_play" + level + R"("consecutiveWin":2,"consecutiveLose":0,"levelTime":5})");
  // Stopping and starting again, or starting twice, must not count any time double.
  LogTracker::StartCountTime();
  LogTracker::StopCountTime();
  LogTracker::StartCountTime();
  LogTracker::StartCountTime();
  RunSeconds(7.5f);
  LogTracker::OnPauseGame();
  RunSeconds(3);
  LogTracker::OnContinue();
  // 7.5 s of play and 3 s of pause make 10.5 s in total, and both are cut to whole seconds. The
  // time remaining is 5 - 7 = -2, so it may go below zero.
  const std::string times = R"("durationPlay":7,"durationTotal":10,"levelTime":5,"timeRemaining":-2)";
  EXPECT_EQ(NextEvent(), "level_continue" + level + R"("consecutiveWin":2,"consecutiveLose":0,)" + times + "}");

  // These two seconds count towards neither duration: the failure below is expected with the same
  // times as the continue.
  RunSeconds(2);
  LogTracker::OnEndGame(false, true, "out_of_time");
  EXPECT_EQ(NextEvent(), "level_fail" + level + R"("consecutiveWin":0,"consecutiveLose":1,)" + times +
                             R"(,"reason":"out_of_time"})");
  // The loss has set the winning streak of 2 back to 0 and the end of the game has cleared the
  // times, so this win starts again at 1 with zeros.
  LogTracker::OnEndGame(true, true, "win");
  EXPECT_EQ(NextEvent(), "level_success" + level + R"("consecutiveWin":1,"consecutiveLose":0,"durationPlay":0,)" +
                             R"("durationTotal":0,"levelTime":0,"timeRemaining":0})");
  // Streaks are kept for each mode, so the adventure results leave the classic one alone.
  EXPECT_EQ(LogTracker::ConsecutiveWin(EGameMode::CLASSIC), 0);
}

}  // namespace
}  // namespace plumfall
