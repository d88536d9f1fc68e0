#pragma once
// LogEventManager's connection: it logs in, sends the cached events and takes their acknowledgements.

#include <memory>
#include <string>

#include "base/handle.h"
#include "game/backend/log_cache.h"

namespace plumfall {

class Json;
class WebSocket;
struct WebSocketMessage;

// Only a new event moves things along: it reconnects a lost connection, and sends what waits once logged in. An event
// is sent once per run; if its acknowledgement never comes, the next run sends it again.
class LogChannel : public Tracked {
 public:
  // Starts to connect.
  explicit LogChannel(const std::string& url);
  ~LogChannel() override;

  [[nodiscard]] static std::string PlayerUUID();
  // Writes an event to the program's log as the channel would send it.
  static void Trace(const ObjectLog& event);

  void Add(ObjectLog event);
  // Goes on with a backlog, and saves what the frame has changed.
  void EndFrame();
  void Save() { cache_.Save(); }
  void Close();

 private:
  void SendLogin();
  void Receive(const WebSocketMessage& message);
  void CheckLogin(const Json& reply);
  void OnLost();
  void SendWaiting();

  LogCache cache_;
  std::unique_ptr<WebSocket> socket_;
  bool isLogged_ = false;
  bool hasBacklog_ = false;
};

}  // namespace plumfall
