/*
 * Sends requests to a loopback server and compares what arrived there with what the callbacks were
 * given. Replies come in later frames, so a test starts its requests, lets the frames run with
 * Settle or RunUntil, and only then looks at the results. The empty route answers paths without a
 * route of their own, and tests replace it to change the reply. The later tests add a layer that
 * turns bodies into records and can refuse overlapping requests.
 */
#include "kit/net/http_date.h"
#include "kit/net/single_ton_api.h"
#include "platform/data_folder.h"
#include "support/network_test.h"

namespace plumfall {
namespace {

class Requests : public NetworkTest {
 protected:
  using Result = std::pair<bool, std::string>;

  void SetUp() override {
    Connect();
    server.Route("", Answer("a reply"));
  }

  static ApiManager& Api() { return *ApiManager::Instance(); }

  // Collects outcomes in the order of their arrival. The callback holds the fixture's address, so
  // a request has to end before the fixture does.
  ApiManager::TextResult Keep() {
    return [this](bool ok, const std::string& text) { results.emplace_back(ok, text); };
  }

  std::pair<bool, int64_t> OnlineTime() {
    std::optional<std::pair<bool, int64_t>> answer;
    Api().getTimeOnline([&](bool ok, int64_t time) { answer = {ok, time}; });
    // The answer must never come from inside the call itself, not even when no request is needed.
    // The optional tells "not yet" from a failure.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value();
  }

  std::vector<Result> results;
};

TEST_F(Requests, EachFormSendsItsMethodBodyAndHeaders) {
  Api().getRequest(server.Url("/get?a=1"), Keep(), {.accessToken = "key"});
  Api().postRequest(server.Url("/bare"), Keep());
  Api().postRequest(server.Url("/text"), R"({"a":"b c"})", Keep());
  Api().postRequest(server.Url("/raw"), RawBody{R"({"a":1})"}, Keep());
  // A request without a callback is allowed, which is why five requests leave four results.
  Api().putRequest(server.Url("/put"), RawBody{"[]"}, nullptr);
  Settle();

  EXPECT_EQ(results, std::vector<Result>(4, {true, "a reply"}));
  // A plain text body is percent-encoded, while a RawBody goes out unchanged. "none" stands for an
  // absent header: only the request with an accessToken carries Authorization.
  const std::array<std::array<std::string, 4>, 5> expected = {{{"/get", "GET", "", "Bearer key"},
                                                               {"/bare", "POST", "", "none"},
                                                               {"/text", "POST", "%7B%22a%22%3A%22b%20c%22%7D", "none"},
                                                               {"/raw", "POST", R"({"a":1})", "none"},
                                                               {"/put", "PUT", "[]", "none"}}};
  for (const auto& [path, method, body, authorization] : expected) {
    const ReceivedRequest request = RequestsTo(path).at(0);
    EXPECT_EQ(request.method, method);
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(FindHeader(request.headers, "Content-Type"), "application/json");
    EXPECT_EQ(FindHeader(request.headers, "Authorization").value_or("none"), authorization);
  }
}

TEST_F(Requests, AFormCarriesItsFilesOrFailsOnOneThatCannotBeRead) {
  Files().Write("notes/a.txt", "file content");
  Api().postRequest(server.Url("/form"), {{"who", "me"}}, {{"upload", *Files().PathOf("notes/a.txt")}}, Keep());
  Settle();
  const std::string body = RequestsTo("/form").at(0).body;
  EXPECT_LT(body.find("name=\"who\""), body.find("filename=\"a.txt\""));
  EXPECT_TRUE(ContainsText(body, "file content"));

  // A file that cannot be read fails the whole form before anything is sent, so the server's count
  // stays at one.
  Api().postRequest(server.Url("/form"), {}, {{"upload", *Files().PathOf("missing")}}, Keep());
  RunFrames(2);
  EXPECT_FALSE(results.at(1).first);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Requests, AMisbehavingServerGivesOneFailureAndNoBody) {
  // Covers an error status with a body, a closed connection, an unreadable reply, one that breaks
  // off, and one that never ends. Only the timeout of one second finishes the last.
  for (const ServerReply& reply : {Answer("a body", 500), Fault(ServerFault::Close), Fault(ServerFault::Garbage),
                                   Fault(ServerFault::CutReply), Fault(ServerFault::Stall)}) {
    results.clear();
    server.Route("", reply);
    Api().getRequest(server.Url("/x"), Keep(), {.timeout = 1, .isCache = true});
    Settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].first);
    // The callback gets something other than the server's body, even when a 500 delivers that body
    // in full.
    EXPECT_NE(results[0].second, reply.body);
    // Caching was asked for, but a failed reply must not be kept, or later requests would be
    // answered with it.
    EXPECT_EQ(ApiManager::getCacheData(server.Url("/x")), std::nullopt);
  }
}

TEST_F(Requests, TheCacheAnswersLaterAndHoldsNoShortReply) {
  const RequestOptions cached{.isgetCache = true, .isCache = true};
  server.Route("/short", Answer("12345"));
  // "12345" is too short to be kept, so its second request reaches the server again. "a reply",
  // with seven characters, is kept and answers the second request for /long.
  for (const char* path : {"/short", "/short", "/long", "/long"}) {
    Api().getRequest(server.Url(path), Keep(), cached);
    Settle();
  }
  // The fourth answer comes from the cache and is still due: it follows after a short delay, not
  // within the call.
  EXPECT_EQ(results.size(), 3u);
  RunSeconds(0.25f);
  EXPECT_EQ(results.at(3), Result(true, "a reply"));
  EXPECT_EQ(RequestsTo("/short").size(), 2u);
  EXPECT_EQ(RequestsTo("/long").size(), 1u);
}

TEST_F(Requests, TheOnlineClockAlwaysAnswers) {
  using Time = std::pair<bool, int64_t>;
  // With no clock address set, the game's own clock answers and counts as a success.
  EXPECT_EQ(OnlineTime(), Time(true, VirtualClock::kDefaultStartMs));

  Settings().Set("backend.clockUrl", server.Url("/"));
  // The server replies, but without a date to read, which gives false and -1.
  EXPECT_EQ(OnlineTime(), Time(false, -1));
  server.Route("", {200, "", {{"Date", "Thu, 01 Jan 1970 00:00:01 GMT"}}});
  // One second after the start of 1970 is 1000, as the time is in milliseconds.
  EXPECT_EQ(OnlineTime(), Time(true, 1000));
  // The date is readable here, but the status alone makes the answer a failure.
  server.Route("", {503, "", {{"Date", "Thu, 01 Jan 1970 00:00:01 GMT"}}});
  EXPECT_EQ(OnlineTime(), Time(false, -1));
}

TEST(HttpDate, OnlyTheExactFormIsRead) {
  EXPECT_EQ(ParseHttpDate("Tue, 14 Nov 2023 22:13:20 GMT"), 1'700'000'000'000);
  // Each text has one fault: empty, a weekday that does not fit the date, another time zone, a day
  // that November lacks, a misspelt month.
  for (const char* text : {"", "Wed, 14 Nov 2023 22:13:20 GMT", "Tue, 14 Nov 2023 22:13:20 CET",
                           "Tue, 31 Nov 2023 22:13:20 GMT", "Tue, 14 Non 2023 22:13:20 GMT"}) {
    EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
  }
}

struct Number {
  void Fields(Archive& a) { a.Field("n", n); }

  // Stays at 7 when the body has no such field, which tells a record made of defaults from no
  // record at all.
  int n = 7;
};

template <InFlight kInFlight>
class NumberApi : public SingleTonApi<NumberApi<kInFlight>, Number, kInFlight> {
 public:
  void Request(std::string_view path, std::function<void(const Number*)> callback) {
    // Begin takes the callback and returns an id, or nothing when the guard refuses; then no
    // request is sent. The base class depends on the template parameters, so its methods are found
    // only through this.
    if (const auto id = this->Begin(std::move(callback))) this->GetRequest(*id, BackendUrl(path), {});
  }
};

using GuardedApi = NumberApi<InFlight::OneAtATime>;
using OpenApi = NumberApi<InFlight::AnyNumber>;

TEST_F(Requests, OnlyABodyOfTheRightShapeGivesARecord) {
  constexpr int kNoRecord = -1;
  // Unknown fields are ignored and missing ones keep their default, but a field of the wrong type
  // voids the whole record, as does an error status with a good body.
  const std::vector<std::pair<ServerReply, int>> cases = {{Answer(R"({"n":1,"other":2})"), 1},
                                                          {Answer("{}"), 7},
                                                          {Answer(""), kNoRecord},
                                                          {Answer("null"), kNoRecord},
                                                          {Answer(R"({"n":[]})"), kNoRecord},
                                                          {Answer(R"({"n":1})", 401), kNoRecord}};
  for (const auto& [reply, expected] : cases) {
    // No case expects 0, so a callback that never runs is noticed.
    int got = 0;
    server.Route("", reply);
    GuardedApi::Instance()->Request("/", [&](const Number* number) { got = number ? number->n : kNoRecord; });
    Settle();
    EXPECT_EQ(got, expected) << reply.body;
  }
}

TEST_F(Requests, TheGuardDropsASecondRequestAndSurvivesACallbackThatThrows) {
  server.Route("", Answer("{}"));
  int calls = 0;
  // If the exception left the guard closed, the second round's request would be dropped and calls
  // would stay at 1.
  for (int round = 1; round <= 2; ++round) {
    GuardedApi::Instance()->Request("/", [&](const Number*) {
      ++calls;
      throw std::runtime_error("careless caller");
    });
    // A dropped request does not call back at all, not even with a null record.
    GuardedApi::Instance()->Request("/", [](const Number*) { ADD_FAILURE(); });
    Settle();
    EXPECT_EQ(calls, round);
    EXPECT_EQ(TakeLoggedErrors("careless caller"), 1);
  }
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Requests, RequestsOfOneMillisecondEachGetTheirOwnReply) {
  // Echoes the query as the number, so a reply handed to the wrong callback shows.
  server.RouteTo("", [](const ReceivedRequest& request) { return Answer(R"({"n":)" + request.query + "}"); });
  std::array<int, 2> got{};
  // No frame runs between the three calls, so their time is the same and cannot tell them apart.
  // The 9 has no callback and must not reach the others.
  OpenApi::Instance()->Request("/?9", nullptr);
  OpenApi::Instance()->Request("/?1", [&](const Number* number) { got[0] = number->n; });
  OpenApi::Instance()->Request("/?2", [&](const Number* number) { got[1] = number->n; });
  Settle();
  EXPECT_EQ(got, (std::array{1, 2}));
}

}  // namespace
}  // namespace plumfall
