/*
 * Tests the HTTP and web socket clients against a server on the same machine. Neither client may
 * call back inside the call that starts its work: answers and socket events arrive while the
 * platform is polled, so Fetch and ExpectEvents poll until they have what they wait for. Connect
 * turns socket events into short texts in events, and ExpectEvents takes them out again, so each
 * check begins with an empty list.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "support/loopback_server.h"
#include "support/test_platform.h"

namespace plumfall {
namespace {

using Texts = std::vector<std::string>;

class Network : public testing::Test {
 protected:
  // Turns an asynchronous request into a plain call. If no answer comes before polling gives up,
  // value() throws, so a test cannot go on with an empty response.
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Http().Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside the call";
    EXPECT_TRUE(platform.PollUntil([&] { return answer.has_value(); }));
    return answer.value();
  }

  void Connect(const std::string& url) {
    // Replaces any earlier socket, which is destroyed here. The handlers are connected before the
    // socket so that no event is missed.
    socket = WebSockets().Create(url);
    socket->OnOpen.Connect(nullptr, [this] { events.push_back("open"); });
    socket->OnError.Connect(nullptr, [this](const std::string&) { events.push_back("error"); });
    socket->OnClose.Connect(nullptr, [this] { events.push_back("close"); });
    socket->OnMessage.Connect(nullptr, [this](const WebSocketMessage& message) {
      events.push_back((message.isBinary ? "binary " : "") + message.data);
    });
    socket->Connect();
    EXPECT_TRUE(events.empty()) << "an event inside the call";
  }

  void ExpectEvents(const Texts& expected) {
    // Waits for at least the expected number, so surplus events that came along fail the
    // comparison. One that arrives later stays in the list for the next check.
    EXPECT_TRUE(platform.PollUntil([&] { return events.size() >= expected.size(); }));
    EXPECT_EQ(std::exchange(events, {}), expected);
  }

  // Members are destroyed in reverse order, so the socket goes before the server, and the platform
  // goes after both.
  TestPlatform platform;
  LoopbackServer server;
  std::unique_ptr<WebSocket> socket;
  Texts events;
};

TEST_F(Network, RequestsCarryTheirMethodHeadersAndBody) {
  // The explicit length keeps the zero byte; without it the string would end after the first
  // letter.
  const std::string bytes("a\0b", 3);
  server.Route("", {.body = bytes, .headers = {{"Date", "today"}}});
  const HttpResponse response = Fetch({.url = server.Url("/get?id=1")});
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.body, bytes);
  EXPECT_EQ(FindHeader(response.headers, "date"), "today");
  Fetch({.method = HttpMethod::Put, .url = server.Url(), .headers = {{"Token", "t"}}, .body = bytes});
  Fetch({.method = HttpMethod::Post, .url = server.Url(), .form = {{"shot", bytes, "shot.png", "image/png"}}});

  const std::vector<ReceivedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // The parts are joined without separators, and the query comes without its question mark, which
  // gives GET/getid=1.
  EXPECT_EQ(requests[0].method + requests[0].path + requests[0].query, "GET/getid=1");
  EXPECT_EQ(requests[1].method + requests[1].body, "PUT" + bytes);
  EXPECT_EQ(FindHeader(requests[1].headers, "token"), "t");
  EXPECT_TRUE(ContainsText(requests[2].body, "filename=\"shot.png\"\r\nContent-Type: image/png\r\n\r\n" + bytes));
}

TEST_F(Network, EveryKindOfBadAnswerIsAFailure) {
  server.Route("", {.status = 500, .body = "sorry"});
  const HttpResponse refusal = Fetch({.url = server.Url()});
  EXPECT_EQ(refusal.outcome, HttpOutcome::ErrorStatus);
  // An error status still hands over its body, unlike the connection errors below.
  EXPECT_EQ(refusal.body, "sorry");

  server.Route("", {.fault = ServerFault::Stall});
  EXPECT_EQ(Fetch({.url = server.Url(), .timeoutSeconds = 0.05f}).outcome, HttpOutcome::TimedOut);

  // Neither half a reply nor one that is too long may pass as a body: 101 bytes exceed the limit
  // of 100. The redirect fails because it leads away from HTTP to a local file.
  for (const ServerReply& reply : std::vector<ServerReply>{{.fault = ServerFault::Close},
                                                           {.fault = ServerFault::Garbage},
                                                           {.body = "half", .fault = ServerFault::CutReply},
                                                           {.body = std::string(101, 'x')},
                                                           {.status = 302, .headers = {{"Location", "file:///"}}}}) {
    server.Route("", reply);
    const HttpResponse response = Fetch({.url = server.Url(), .maxReplyBytes = 100});
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError) << response.error;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(Network, UnsafeRequestsAreNeverSent) {
  Files().Write("secret", "x");
  for (const std::string& url : Texts{"", "file://" + *Files().PathOf("secret"), server.Url().substr(7)}) {
    EXPECT_EQ(Fetch({.url = url}).outcome, HttpOutcome::ConnectionError) << url;
  }
  // The line break in the value would smuggle in a second header, so the request must fail before
  // anything reaches the server.
  EXPECT_FALSE(Fetch({.url = server.Url(), .headers = {{"Token", "a\r\nAdmin: 1"}}}).Succeeded());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Network, ARedirectIsFollowedOnlyWithoutOurHeaders) {
  server.Route("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.Route("/new", {.body = "moved"});
  EXPECT_EQ(Fetch({.url = server.Url("/old")}).body, "moved");
  // With a header of our own the redirect itself is the answer, so the token is not passed on to
  // the new address.
  EXPECT_EQ(Fetch({.url = server.Url("/old"), .headers = {{"Token", "t"}}}).status, 302);
}

TEST_F(Network, ACallbackMaySendAndCancel) {
  HttpRequestId second = 0;
  // The callback captures second by reference, because its value is known only after the next
  // Send. That works since callbacks wait for Poll.
  Http().Send({}, [&](const HttpResponse&) {
    Http().Cancel(second);
    Http().Send({}, [&](const HttpResponse&) { events.push_back("retry"); });
  });
  second = Http().Send({}, [&](const HttpResponse&) { events.push_back("cancelled"); });
  Http().Poll();
  // In one poll the first callback cancels the second request and sends another. The cancelled one
  // must stay silent, and the new one must not be answered within the same poll.
  EXPECT_TRUE(events.empty());
  ExpectEvents({"retry"});
}

TEST_F(Network, QuittingDoesNotWaitForAStalledServer) {
  server.Route("", {.fault = ServerFault::Stall});
  Http().Send({.url = server.Url()}, [](const HttpResponse&) { ADD_FAILURE(); });
  Connect(server.SocketUrl());
  // Both connections must have reached the server before the shutdown, or there would be nothing
  // stalled to wait for.
  ASSERT_TRUE(platform.PollUntil([this] { return server.Requests().size() == 2; }));
  const SystemClock realTime;
  // The socket is destroyed before the restart replaces the platform it came from. The HTTP
  // callback must not run at any point.
  socket.reset();
  platform.Restart();
  EXPECT_LT(realTime.MonotonicSeconds(), 5);
}

TEST_F(Network, CertificatesMustBeTrustedAndForThatHost) {
  LoopbackServer secure(LoopbackServer::Security::Tls);
  secure.Route("", {});
  const auto expectAccepted = [&](const char* host, bool isAccepted) {
    EXPECT_EQ(Fetch({.url = ReplaceAll(secure.Url(), "127.0.0.1", host)}).Succeeded(), isAccepted);
    Connect(ReplaceAll(secure.SocketUrl(), "127.0.0.1", host));
    ExpectEvents(isAccepted ? Texts{"open"} : Texts{"error", "close"});
  };
  // First the certificate is not trusted. Then it is trusted but does not cover the name
  // localhost, which leads to the same server. Only the last case meets both conditions.
  expectAccepted("127.0.0.1", false);
  Platform::Current().http = MakeHttpClient(secure.CertificateFile());
  Platform::Current().webSockets = MakeWebSocketClient(secure.CertificateFile());
  expectAccepted("localhost", false);
  expectAccepted("127.0.0.1", true);

  // The last call left its socket open, so these messages travel over the accepted secure
  // connection.
  secure.OnMessage([](const std::string& text) { return Texts{text}; });
  for (const char* text : {"a", "b"}) socket->SendText(text);
  ExpectEvents({"a", "b"});
}

TEST_F(Network, ASocketSendsInOrderAndFinishesSendingBeforeItCloses) {
  server.OnMessage([](const std::string& text) { return Texts{"re " + text}; });
  Connect(server.SocketUrl("/game?v=1"));
  // A second Connect on the same socket does nothing: one open event arrives, and the server
  // counts one request at the end.
  socket->Connect();
  ExpectEvents({"open"});
  for (const char* text : {"a", "b"}) socket->SendText(text);
  ExpectEvents({"re a", "re b"});
  server.SendBinary("c");
  ExpectEvents({"binary c"});

  // Without replies the close event stands alone in the list. Close follows the sends at once, yet
  // d and e must still reach the server.
  server.OnMessage(nullptr);
  for (const char* text : {"d", "e"}) socket->SendText(text);
  socket->Close();
  ExpectEvents({"close"});
  EXPECT_EQ(server.Messages(), (Texts{"a", "b", "d", "e"}));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Network, ASocketReconnectsAfterEachKindOfEnd) {
  Connect(server.SocketUrl());
  // Closing before the connection has opened reports a close without an open.
  socket->Close();
  ExpectEvents({"close"});
  socket->Connect();
  ExpectEvents({"open"});
  server.CloseSockets();
  ExpectEvents({"close"});
  socket->Connect();
  ExpectEvents({"open"});
  // A dropped connection reports an error before the close, whereas an orderly close by the server
  // reports no error. A failed handshake, as in the loop below, counts as an error too.
  server.DropSockets();
  ExpectEvents({"error", "close"});

  for (const ServerReply& reply : {ServerReply{.status = 500}, ServerReply{.fault = ServerFault::Garbage}}) {
    server.Route("", reply);
    socket->Connect();
    ExpectEvents({"error", "close"});
  }
}

TEST_F(Network, AHandlerMayDestroyItsSocket) {
  Connect("not an address");
  // A failed connection otherwise reports error and then close. Here the socket is gone after the
  // error, so no close is expected and the client must not touch the socket again.
  socket->OnError.Connect(nullptr, [this](const std::string&) { socket.reset(); });
  ExpectEvents({"error"});
}

}  // namespace
}  // namespace plumfall
