#pragma once
// The services of one run. The application or a test fills it; everything else uses the accessor in each service's
// own header: Clock(), Prefs(), Files(), Settings(), Http(), WebSockets(), Java(), Reachability(), OpenUrl().

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web_socket.h"

namespace plumfall {

class JavaBridge;

// An AppStatic. Touch it before any other, so that it is the last to go and destructors can still save.
class Platform {
 public:
  // Starts with the system clock, the real network clients, empty settings and preferences in memory.
  Platform();
  ~Platform();

  [[nodiscard]] static Platform& Current();

  // Locks the data folder and loads its preferences. Throws StartupError.
  void Open(const std::string& dataFolder, Durability durability = Durability::Synced);

  // At the start of each frame: delivers what the network has brought.
  void Poll();
  // At the end of each frame: commits the frame's preferences.
  void EndFrame();

  // Shared, so that other threads can keep it and a virtual one can outlast a restart.
  std::shared_ptr<TimeSource> clock;
  BuildSettings settings;
  std::unique_ptr<DataFolder> files;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<WebSocketClient> webSockets;
  // Without one, Java() is the registry of stand-ins.
  std::unique_ptr<JavaBridge> java;
  // Without one, no link opens.
  std::unique_ptr<UrlOpener> urlOpener;
  // The desktop's stand-ins need no network, so it counts as connected. A phone keeps this up to date.
  NetworkReachability reachability = NetworkReachability::ViaLocalArea;
};

}  // namespace plumfall
