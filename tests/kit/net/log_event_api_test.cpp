/*
 * Posts events to a loopback server and checks their address, their body and the retry file
 * log.dat. An event is done only when the server confirms it; otherwise it stays in the file,
 * outlasts a restart, and is sent again by pushMemLog or after a later event succeeds. The fixture
 * sets the address and a confirming reply before each test, and tests swap the reply to provoke
 * failures.
 */
#include "kit/net/log_event_api.h"

#include "base/format.h"
#include "desktop/device/device_stand_in.h"
#include "platform/data_folder.h"
#include "support/log_watch.h"
#include "support/network_test.h"

namespace plumfall::Myapi {
namespace {

class KitLog : public NetworkTest {
 protected:
  void SetUp() override {
    Connect();
    Prefs().SetString(LogEventApi::kAddressKey, server.Url());
    server.Route("", Answer(R"({"status":1})"));
  }

  static LogEventApi& Api() { return *LogEventApi::Instance(); }
  static std::string RetryFile() { return Files().Read("log.dat").value_or(""); }

  [[nodiscard]] std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const ReceivedRequest& request : server.Requests()) bodies.push_back(PercentDecode(request.body));
    return bodies;
  }

  std::string BodyAt(std::string_view path) {
    Settle();
    return PercentDecode(RequestsTo(path).at(0).body);
  }
};

TEST_F(KitLog, EventsHaveTheirAddressAndBodyWithOutsideTextEscaped) {
  // No game is launched here, so the device and its helper are set up by hand. The space and the
  // ampersand show whether values are escaped in the query.
  DeviceStandIn::Install("en");
  auto& device = GameObject::Create("Device").Add<GameHelper>();
  device.SetCountryCode("u&s");
  device.SetAdsIdentify("ad id");
  Api().logLogin();
  Api().logLevel(3, "adventure", TypeDif::Hard, LevelPassStatus::End4Re, 42, "a\"b");
  Api().logInApp("pack", "t1", "secret", "EUR", 0.99f, "shop");
  Api().logResource(2, "sink", "gold", 1, "gold", -5, 9, 4, "revive");
  Api().logSessionMode(1, "classic", 1'700'000'000'000, 1'700'000'005'000, 5);
  Api().LogAds(AdsTypeLog::Reward, "shop");

  EXPECT_EQ(BodyAt("/login"), R"({"country":"u&s"})");
  // createTime is in seconds, while the retry file holds the same clock in milliseconds.
  EXPECT_EQ(RequestsTo("/login").at(0).query,
            "gameid=0&deviceid=ad%20id&version=18&platform=ANDROID&country=u%26s&createTime=1772625600");
  // The duration of a level is sent as a text, that of a session further down as a number.
  EXPECT_EQ(BodyAt("/logLevel"), R"({"level":3,"mode":"adventure","levelDifficulty":"Hard","duration":"42",)"
                                 R"("passLevelStatus":"End4Re","where":"a\"b"})");
  EXPECT_EQ(BodyAt("/logInApp"), R"({"level":1,"productId":"pack","transactionId":"t1","purchaseToken":)"
                                 R"("purchaseToken","currencyCode":"EUR","price":0.99,"where":"shop"})");
  EXPECT_EQ(BodyAt("/logResource"), R"({"level":2,"flowType":"sink","itemType":"gold","itemId":1,"currency":"gold",)"
                                    R"("amount":-5,"valueBefore":9,"valueAfter":4,"dictionaryDetail":"revive"})");
  EXPECT_EQ(BodyAt("/logSessionMode"),
            R"({"level":1,"mode":"classic","startTime":1700000000000,"endTime":1700000005000,"duration":5})");
  EXPECT_EQ(BodyAt("/logAd"), R"({"level":1,"typeAd":"Reward","where":"shop","count":1})");
  // Every event was confirmed, so none may be left for another try.
  EXPECT_EQ(RetryFile(), "");
}

TEST_F(KitLog, SwitchedOffOrWithoutAnAddressItOnlyCountsAds) {
  Prefs().SetInt(LogEventApi::kEnabledKey, 2);
  Api().LogAds(AdsTypeLog::Interstitial, "win");
  Prefs().SetInt(LogEventApi::kEnabledKey, 1);
  // Switched on again but without an address, an event is neither sent nor put aside for later.
  Prefs().SetString(LogEventApi::kAddressKey, "");
  Api().LogAds(AdsTypeLog::Interstitial, "win");
  Settle();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(RetryFile(), "");
  // The counter holds the number of the next ad. The first one is sent as 1, so two ads leave it
  // at 3, even though neither was sent.
  EXPECT_EQ(Prefs().GetInt("gameResCountAds"), 3);
}

TEST_F(KitLog, UnconfirmedEventsOutlastARestartAndFollowTheNextSuccessOldestFirst) {
  // The second body contains the file's own separator and must still come back whole.
  const std::vector<std::string> bodies = {"one", "t;s;wo", "three"};
  // Three ways to stay unconfirmed: a reply that differs from the expected text by one space, the
  // right text with an error status, and a closed connection.
  const std::array failures = {Answer(R"({"status": 1})"), Answer(R"({"status":1})", 500), Fault(ServerFault::Close)};
  for (size_t i = 0; i < bodies.size(); ++i) {
    server.Route("", failures[i]);
    Api().LogEvent(MyEventLog::logDie, bodies[i]);
    Settle();
  }
  Api().pushMemLog();
  Settle();
  // A line holds the time, the number of tries, the address and the body, joined by ";s;".
  EXPECT_TRUE(RetryFile().starts_with("1772625600000;s;1;s;" + server.Url("/logDie?")));

  Quit();
  // The files survive Quit, so the queue is loaded from disk as after a real restart.
  Connect();
  server.Route("", Answer(R"({"status":1})"));
  Api().LogEvent(MyEventLog::logDie, "new");
  Settle();
  const std::vector<std::string> sent = Bodies();
  // "new" goes out first and its success releases the others, so the old events are the last
  // three.
  EXPECT_EQ(std::vector(sent.end() - 3, sent.end()), bodies);
  EXPECT_EQ(RetryFile(), "");
}

TEST_F(KitLog, LoadingKeepsADamagedFileAsideAndDropsOnlyEventsBothOldAndOftenTried) {
  const auto line = [&](int64_t ageMs, int tries, std::string_view body) {
    return Format("{};s;{};s;{};s;{}\n", Clock().NowMs() - ageMs, tries, server.Url("/e"), body);
  };
  // The age limit is 259,200,000 ms, or three days. "hopeless" is 1 ms over it with 4 tries and is
  // dropped. "old" is as late but has 3 tries, and "tried" has 4 tries but is exactly at the
  // limit, so both stay. The other two lines are damaged: one has no number as its time, and the
  // last breaks off.
  const std::string damaged = line(259'200'001, 4, "hopeless") + line(259'200'001, 3, "old") + "x;s;1;s;u;s;bad\n" +
                              line(259'200'000, 4, "tried") + "17;s;";
  Files().Write("log.dat", damaged);
  // The file ends in the middle of a line, and the new event must not be joined to that rest. The
  // line break in its body becomes a space, because each event takes one line.
  LogRetryQueue().Append({Clock().NowMs(), 0, server.Url("/e"), "after\nthe cut"});
  Api().pushMemLog();
  Settle();
  EXPECT_EQ(Bodies(), (std::vector<std::string>{"old", "tried", "after the cut"}));
  EXPECT_EQ(Files().Read("log.dat.damaged"), damaged);
  EXPECT_TRUE(WasLogged("log.dat has 2 lines that cannot be read: it has been set aside as"));

  // A queue that was emptied is no damage; a file that the disk never filled is.
  for (const std::string& content : {std::string(), std::string(4096, '\0')}) {
    Files().Write("log.dat", content);
    // Creating the queue is enough to load the file and set a damaged one aside.
    LogRetryQueue();
    // The copy made earlier keeps its name, so the next one gets a number instead of overwriting
    // it.
    EXPECT_EQ(Files().Read("log.dat.damaged2"), content.empty() ? std::nullopt : std::optional(content));
    EXPECT_EQ(RetryFile(), "");
  }
}

}  // namespace
}  // namespace plumfall::Myapi
