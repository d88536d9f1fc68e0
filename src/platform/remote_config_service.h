#pragma once
// The service that hands out settings by key. Called, and calls back, on the main thread.

#include <functional>
#include <string>
#include <string_view>

#include "platform/installed_service.h"

namespace plumfall {

enum class FetchStatus { Success, Failure, Pending };

class RemoteConfigService : public InstalledService<RemoteConfigService> {
 public:
  // Asks the server, never a cache. A fetch that fails has finished too: see LastFetchStatus.
  virtual void Fetch(std::function<void(bool hasFinished)> done) = 0;
  [[nodiscard]] virtual FetchStatus LastFetchStatus() const = 0;
  // Makes the fetched values the ones that are read.
  virtual void Activate(std::function<void()> done) = 0;
  // Empty for a key without a value.
  [[nodiscard]] virtual std::string StringValue(std::string_view key) const = 0;
};

}  // namespace plumfall
