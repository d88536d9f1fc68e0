#pragma once
// Whether the device is on a network, and links that open outside the game.

#include <string_view>

namespace plumfall {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

// What the device reports; it does not promise that any host answers.
[[nodiscard]] NetworkReachability Reachability();
[[nodiscard]] inline bool IsNetworkReachable() { return Reachability() != NetworkReachability::NotReachable; }

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  virtual bool Open(std::string_view url) = 0;
};

// Opens a web or app-store address through this run's opener. Links can come from outside, so any other is logged as
// a warning and refused.
bool OpenUrl(std::string_view url);

}  // namespace plumfall
