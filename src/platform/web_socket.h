#pragma once
// Web-socket connections over ws and wss, served on the main thread without ever blocking it.

#include <memory>
#include <string>

#include "base/signal.h"

namespace plumfall {

enum class WebSocketState { Closed, Connecting, Open, Closing };

struct WebSocketMessage {
  std::string data;
  bool isBinary = false;
};

// Events come from WebSocketClient::Poll, never from inside a call. Each attempt to connect ends with one OnClose,
// which follows OnError if it failed. Destroying the socket drops the connection without events.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  // Does nothing unless the state is Closed.
  virtual void Connect() = 0;
  // Texts go out in order. Dropped unless the state is Open.
  virtual void SendText(std::string text) = 0;
  // Sends what is waiting, then closes.
  virtual void Close() = 0;
  [[nodiscard]] virtual WebSocketState State() const = 0;

  Signal<> OnOpen;
  Signal<const WebSocketMessage&> OnMessage;
  Signal<const std::string&> OnError;
  Signal<> OnClose;
};

class WebSocketClient {
 public:
  virtual ~WebSocketClient() = default;

  // A closed socket for that address. A malformed address fails on connecting.
  [[nodiscard]] virtual std::unique_ptr<WebSocket> Create(std::string url) = 0;
  virtual void Poll() = 0;
};

// The real client. It trusts the system's certificates, or only those of the given PEM file.
[[nodiscard]] std::unique_ptr<WebSocketClient> MakeWebSocketClient(std::string trustedCertificatesFile = {});

// The client of this run.
[[nodiscard]] WebSocketClient& WebSockets();

}  // namespace plumfall
