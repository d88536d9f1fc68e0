#pragma once
// A real HTTP and web-socket server on this machine, which records what it receives and misbehaves on request:
//   LoopbackServer server;
//   server.Route("/token", {.body = R"({"success":true})"});
//   Settings().Set("backend.url", server.Url());

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace plumfall {

struct ReceivedRequest {
  std::string method;
  std::string path;
  // Without the '?', still percent-encoded.
  std::string query;
  std::vector<HttpHeader> headers;
  std::string body;
};

enum class ServerFault {
  None,
  // Keeps the connection and never answers.
  Stall,
  // Drops the connection without an answer.
  Close,
  // Answers with bytes that are not HTTP.
  Garbage,
  // Drops the connection one byte before the end of the reply.
  CutReply,
};

struct ServerReply {
  int status = 200;
  std::string body;
  std::vector<HttpHeader> headers;
  ServerFault fault = ServerFault::None;
};

// Handlers run on the server's threads, one at a time, and must not call the server.
class LoopbackServer {
 public:
  enum class Security { Plain, Tls };
  using RequestHandler = std::function<ServerReply(const ReceivedRequest&)>;
  // Returns the texts to send back.
  using MessageHandler = std::function<std::vector<std::string>(const std::string&)>;

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  [[nodiscard]] std::string Url(std::string_view path = {}) const;
  [[nodiscard]] std::string SocketUrl(std::string_view path = {}) const;
  // With TLS: the PEM file of its self-signed certificate, which is for 127.0.0.1 only.
  [[nodiscard]] std::string CertificateFile() const;

  // Sets the answer for a path; the empty path stands for all without their own. A path with no route gives 404 to a
  // plain request and accepts a web socket, as does a route with status 200 and no fault.
  void Route(std::string_view path, ServerReply reply);
  void RouteTo(std::string_view path, RequestHandler handler);
  // Those that asked for a web socket included.
  [[nodiscard]] std::vector<ReceivedRequest> Requests() const;

  void OnMessage(MessageHandler handler);
  [[nodiscard]] std::vector<std::string> Messages() const;
  // These act on every open web socket.
  void SendText(std::string text);
  void SendBinary(std::string bytes);
  void CloseSockets();
  // Without the closing handshake, as a lost network does.
  void DropSockets();

 private:
  class Service;

  std::unique_ptr<Service> service_;
};

}  // namespace plumfall
