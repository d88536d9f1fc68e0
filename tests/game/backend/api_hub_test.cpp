/*
 * Runs the backend client against a test server and counts the requests that reach it. Pacing
 * covers the token, the player push and the ranking, whose spacings are stored and so survive a
 * restart. BatchedLog covers the stored event batch and the records built for a level. Timing
 * depends on two things that can be moved apart, the frames of the game and the platform's clocks.
 * Settle lets outstanding requests finish before a test looks at the results.
 */
#include "game/backend/api_hub.h"

#include "game/backend/backend_requests.h"
#include "game/backend/log_event_hub.h"
#include "game/data/data_user_manager.h"
#include "kit/startup/kit_reports.h"
#include "support/network_test.h"

namespace plumfall {
namespace {

constexpr const char* kTokenPath = "/api/auth/access-token";
constexpr const char* kPushPath = "/api/player/game-info";
constexpr const char* kRankingPath = "/api/players/global-rank";
constexpr const char* kBatchPath = "/api/event-log";

class Pacing : public NetworkTest {
 protected:
  // The routes have to exist before Start, because the token is requested as soon as the hub is
  // running.
  void SetUp() override {
    server.Route(kTokenPath, Answer(R"({"success":true,"data":{"access_token":"key"}})"));
    server.Route(kPushPath, Answer(R"({"success":true})"));
  }

  void Start() {
    Connect([](GameObject& managers) { managers.AddChild("APIHub").Add<APIHub>(); });
    Settle();
    Pass(0.1f);
  }

  // The time passes while the game is closed, so what is due afterwards depends on stored stamps
  // alone.
  void RestartAfterMinutes(double minutes) {
    Quit();
    PassMinutes(minutes);
    Start();
  }

  // The clocks move with the frames, as in a running game.
  void RunFrame() override {
    platform.Time().Advance(Time::kFixedStep);
    NetworkTest::RunFrame();
  }

  void Pass(float seconds) {
    RunSeconds(seconds);
    Settle();
  }

  // Looked up on each call, because a restart creates a new APIHub and a kept reference would
  // dangle.
  static APIHub& Hub() { return *GameManager::GetManagerComponent<APIHub>(); }
  static DataUser& User() { return Data().DataUserManager().GetDataUser(); }
};

TEST_F(Pacing, TheFirstStartGetsATokenAndPushesAfter65Seconds) {
  Settings().Set("backend.requestPassword", "word");
  Start();
  const ReceivedRequest token = RequestsTo(kTokenPath).at(0);
  EXPECT_EQ(token.method + token.query, "POSTplayer_uuid=" + User().player_uuid);
  EXPECT_EQ((*Json::Parse(token.body))["password"], Json("word"));
  // No token exists yet, so the request that fetches it carries no Authorization header.
  EXPECT_EQ(FindHeader(token.headers, "Authorization"), std::nullopt);

  // Start has already used 0.1 s, so this reaches 64.1 s, just short of 65, and the next step
  // reaches 65.6 s.
  Pass(64);
  EXPECT_TRUE(RequestsTo(kPushPath).empty());
  Pass(1.5f);
  const ReceivedRequest push = RequestsTo(kPushPath).at(0);
  EXPECT_EQ(push.method + push.query, "PUTplayer_uuid=" + User().player_uuid);
  EXPECT_EQ(push.body, ToJson(User()));
  EXPECT_EQ(FindHeader(push.headers, "Authorization"), "Bearer key");
}

// The 65 s run on the steady clock, which goes on while the window is away or the machine sleeps: the push that came
// due meanwhile goes out in the first frame back.
TEST_F(Pacing, TheFirstPushWaits65SecondsWithTheWindowOpenOrAway) {
  const std::pair<const char*, std::function<void(float)>> moments[] = {
      {"open", [&](float seconds) { Pass(seconds); }},
      {"away",
       [&](float seconds) {
         platform.Time().Advance(seconds);
         RunFrame();
         Settle();
       }},
  };
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    // The first round has no running game to quit.
    if (moment != moments[0].first) Quit();
    // Clears what the previous round stored. Its push would otherwise still hold back the one
    // expected here.
    for (const auto& stamp : {APIHub::lastTimeRequestAll, APIHub::lastTimePushDataGameInforPlayer}) stamp.Set(0);
    // The server keeps the requests of earlier rounds, so the counts are compared with this
    // starting point.
    const size_t pushes = RequestsTo(kPushPath).size();
    Start();
    pass(64);
    EXPECT_EQ(RequestsTo(kPushPath).size(), pushes);
    pass(1.5f);
    EXPECT_EQ(RequestsTo(kPushPath).size(), pushes + 1);
  }
}

TEST_F(Pacing, SpacingsOutlastRestartsAndAFailedPushDoesNotCount) {
  const auto counts = [&] { return std::pair<int, int>(RequestsTo(kTokenPath).size(), RequestsTo(kPushPath).size()); };
  Start();
  server.Route(kPushPath, Answer(R"({"success":false})"));
  RestartAfterMinutes(2);
  // Two minutes after the first start the push is overdue and goes out at once. The server counts
  // it although the answer reports failure.
  EXPECT_EQ(counts(), std::pair(1, 1));
  server.Route(kPushPath, Answer(R"({"success":true})"));
  RestartAfterMinutes(2);
  // The failure left no stamp, so the push is tried again after two minutes, while the token is
  // still fresh.
  EXPECT_EQ(counts(), std::pair(1, 2));
  RestartAfterMinutes(14);
  // Fourteen minutes after the successful push it is not due yet, but the token, now 18 minutes
  // old, is fetched again.
  EXPECT_EQ(counts(), std::pair(2, 2));
  RestartAfterMinutes(2);
  // Now 16 minutes have passed since the successful push, and the next one goes out.
  EXPECT_EQ(counts(), std::pair(2, 3));
}

TEST_F(Pacing, AnotherDomainDropsTheTokenAndAReplyWithoutDataGivesNone) {
  Start();
  RemoteSettings::SetCF_DomainServer("https://elsewhere.example/api");
  server.Route(kTokenPath, Answer(R"({"success":true})"));
  RestartAfterMinutes(2);
  // Two minutes are too few for a routine refresh, so the second request comes from the change of
  // domain.
  EXPECT_EQ(RequestsTo(kTokenPath).size(), 2u);
  EXPECT_EQ(User().access_token, "");
  // A stamp of 0 leaves the next attempt free to go at once, since no token was received.
  EXPECT_EQ(APIHub::lastTimeGetAccessToken.Get(), 0);
  Pass(66);
  // The 65 s are over, but without a token nothing is pushed.
  EXPECT_TRUE(RequestsTo(kPushPath).empty());
}

// The 20 s run on the steady clock, so that they pass with the window away as with it open.
TEST_F(Pacing, TheRankingIsTriedEvery20SecondsAndFetchedEveryTenMinutes) {
  const std::pair<const char*, std::function<void(float)>> moments[] = {
      {"open", [&](float seconds) { Pass(seconds); }},
      {"away", [&](float seconds) { platform.Time().Advance(seconds); }},
  };
  Start();
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    // Eleven minutes put the last round's successful fetch outside its ten-minute spacing.
    if (moment != moments[0].first) RestartAfterMinutes(11);
    server.Route(kRankingPath, Answer("", 404));
    const auto fetch = [&] {
      // This starting value tells a callback that did not run from one that was given null.
      std::string leader = "unanswered";
      Hub().RequestGetRankingGlobal([&](const DataRankingGlobalReceive* reply) {
        leader = reply ? reply->data->global_rank.at(0).name : "null";
      });
      // The callback writes to the local `leader`, so it has to run before this function returns.
      Settle();
      return leader;
    };
    EXPECT_EQ(fetch(), "null");
    server.Route(kRankingPath, Answer(R"({"success":true,"data":{"global_rank":[{"name":"Ada"}]}})"));
    // The server would answer now, but the failed try was less than 20 s ago, so null comes back
    // without a request.
    EXPECT_EQ(fetch(), "null");
    pass(21);
    EXPECT_EQ(fetch(), "Ada");
    Pass(21);
    // The 20 s have passed, but the ranking was fetched less than ten minutes ago.
    EXPECT_EQ(fetch(), "null");
    PassMinutes(10);
    EXPECT_EQ(fetch(), "Ada");
  }
  // Three of the five calls in a round reach the server: the 404 and the two that return Ada. Two
  // rounds make six.
  EXPECT_EQ(RequestsTo(kRankingPath).size(), 6u);
}

// A day set back puts every stored stamp ahead of the clock. Each spacing starts again from then, so that no request
// waits for the clock to catch up.
TEST_F(Pacing, AClockSetBackHoldsEachRequestBackNoLongerThanItsSpacing) {
  const auto counts = [&] { return std::pair<int, int>(RequestsTo(kTokenPath).size(), RequestsTo(kPushPath).size()); };
  Start();
  Pass(66);
  EXPECT_EQ(counts(), std::pair(1, 1));
  platform.Time().ShiftWallClock(-24.0 * 60 * 60);
  RestartAfterMinutes(2);
  Pass(66);
  // About three minutes after the clock was set back, neither spacing is over.
  EXPECT_EQ(counts(), std::pair(1, 1));
  RestartAfterMinutes(16);
  // Another 16 minutes are enough for both, where waiting for the old stamps would have taken a
  // day.
  EXPECT_EQ(counts(), std::pair(2, 2));
}

TEST_F(Pacing, TheLevelFileComesAsBytesAndAGiftCodeFails) {
  Start();
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once. The second byte is not valid UTF-8, so the file has to pass through undecoded.
  const std::string bytes("\0\xff", 2);
  server.Route("/api/setting-level-file", Answer(bytes));
  std::string got;
  bool hasGiftFailed = false;
  API_DownLoadLevel::Instance()->Request([&](const std::string* file) { got = *file; }, User(), 4, 15);
  GiftCodeAPI::Instance()->check("code", [&](const GiftCodeOb* gift) { hasGiftFailed = !gift; });
  Settle();
  EXPECT_EQ(got, bytes);
  // The gift code was checked after the level request, yet the level request is still the last one
  // that the server received.
  EXPECT_EQ(server.Requests().back().query, "version=4");
  EXPECT_TRUE(hasGiftFailed);
}

// RunFrame is not overridden here, so frames leave the platform's clocks alone and the tests
// advance those themselves.
class BatchedLog : public NetworkTest {
 protected:
  // The posted body is later compared with this text as a whole, so the order of the fields
  // matters as well as their values.
  static std::string BatchOf(int records) {
    const std::vector<std::string> events(records, R"({"event_name":"buy","level":0,"config_type_test":2})");
    return R"({"package_name":"app","version":"0.9","events":[)" + Join(events, ",") + "]}";
  }

  // Restarting also ends the minute's wait from an earlier post. The batch and the token have to
  // be in place before Post, which decides from them whether to send.
  void StartWith(int records, std::string_view token) {
    Quit();
    Connect();
    Prefs().SetString("log_event.tmp", BatchOf(records));
    DataManager::SetAccessToken(token);
    Post();
  }

  void Post() {
    LogEventHub::LogOnStart();
    Settle();
  }

  static size_t StoredRecords() { return FromJson<DataLogEvent>(Prefs().GetString("log_event.tmp"))->events.size(); }
};

TEST_F(BatchedLog, NeedsTenRecordsATokenAndAMinuteAndKeepsWhatGotNoReply) {
  StartWith(9, "key");
  StartWith(10, "");
  EXPECT_TRUE(server.Requests().empty());

  server.Route(kBatchPath, Answer("not JSON"));
  StartWith(10, "key");
  // This second try comes within the minute, so the request count stays at one.
  Post();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].body, BatchOf(10));
  EXPECT_EQ(FindHeader(server.Requests()[0].headers, "Authorization"), "Bearer key");
  // The reply could not be read, so the ten records are kept for another try.
  EXPECT_EQ(StoredRecords(), 10u);

  server.Route(kBatchPath, Answer(R"({"success":false})"));
  RunSeconds(61);
  platform.Time().Advance(61);
  Post();
  // A readable reply clears the batch even when it reports no success.
  EXPECT_EQ(StoredRecords(), 0u);
}

// The minute between two posts is the game's running time, which goes on while the window is away.
TEST_F(BatchedLog, TheMinuteBetweenPostsRunsOnWhileTheWindowIsAway) {
  const std::pair<const char*, std::function<void(float)>> moments[] = {
      {"open",
       [&](float seconds) {
         RunSeconds(seconds);
         platform.Time().Advance(seconds);
       }},
      {"away", [&](float seconds) { platform.Time().Advance(seconds); }},
  };
  // Without a reply record the batch stays for the next post.
  server.Route(kBatchPath, Answer("not JSON"));
  size_t posts = 0;
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    StartWith(10, "key");
    EXPECT_EQ(RequestsTo(kBatchPath).size(), ++posts);
    pass(59);
    // At 59 s nothing is sent. Two more seconds make 61, and the kept batch goes out again.
    Post();
    EXPECT_EQ(RequestsTo(kBatchPath).size(), posts);
    pass(2);
    Post();
    EXPECT_EQ(RequestsTo(kBatchPath).size(), ++posts);
  }
}

TEST_F(BatchedLog, BuildersDescribeTheTrackedLevelAndStoreNothing) {
  Connect();
  std::string analyticsEvent;
  KitReports::OnEvent->Connect(nullptr, [&](const std::string& name) { analyticsEvent = name; });
  // No level has started, so this move must not count. The record below lists a single move, the
  // one made after OnStartGame.
  TrackingController::LogMove();
  TrackingController::OnStartGame();
  TrackingController::SetRequireStageLevel(90, 20);
  TrackingController::LogMove();
  TrackingController::StartCountTime();
  RunSeconds(2.5f);
  // The first part becomes the test's name, the second its value, and a third is dropped.
  LogEventHub::SetCfLogABTest("speed,fast,ignored");

  const ObjectLogEvent record = LogEventHub::LogLevel(LogEvent::level_fail, 12, 0, {}, "time");
  // The level number is padded to five digits in the analytics name.
  EXPECT_EQ(analyticsEvent, "level_fail_00012");
  EXPECT_EQ(record.config_type_test, Json("fast"));
  // The 2.5 s played are reported as 2 whole seconds, and 90 and 20 are the required time and the
  // move total set above.
  EXPECT_EQ(record.event_parameters,
            R"({"mode":0,"stage":0,"consecutive_wins":0,"consecutive_lose":0,"move_total":[20],"move_remain":[0],)"
            R"("durations_play":[2],"total_durations":[2],"require_times":[90],"bonus_time":[0],"lose_by":"time",)"
            R"("score_leagues":0,"move_counts":[1]})");

  TrackingController::OnEndGame(true);
  // Ending the game clears the duration but keeps the move counts.
  EXPECT_FALSE(TrackingController::GetTotalDuration());
  EXPECT_TRUE(TrackingController::GetMoveCounts());
  EXPECT_FALSE(Prefs().HasKey("log_event.tmp"));

  // Text without a comma cannot be split into name and value, so the name becomes empty. The call
  // without an argument brings "speed" back.
  LogEventHub::SetCfLogABTest("no comma");
  EXPECT_EQ(LogEventHub::GetLogABTest().name, "");
  LogEventHub::SetCfLogABTest();
  EXPECT_EQ(LogEventHub::GetLogABTest().name, "speed");
}

}  // namespace
}  // namespace plumfall
