#pragma once
// One attempt to reach a web-socket server and the connection that comes of it. It hides the network library, which
// is slow to compile, from the socket that the game sees.

#include <memory>
#include <string>
#include <vector>

#include "platform/web_socket.h"

namespace plumfall {

struct WebSocketEvent {
  enum class Kind { Opened, Message, Failed, Closed };

  Kind kind;
  // For Failed, its data is the reason.
  WebSocketMessage message;
};

class WebSocketConnection {
 public:
  [[nodiscard]] static std::unique_ptr<WebSocketConnection> Start(const std::string& url,
                                                                  const std::string& trustedCertificatesFile);
  // Drops the connection at once.
  virtual ~WebSocketConnection() = default;

  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
  // Does the work that is ready and returns what has happened. Failed or Closed is the last event.
  [[nodiscard]] virtual std::vector<WebSocketEvent> Poll() = 0;
};

}  // namespace plumfall
