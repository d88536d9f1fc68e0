#pragma once
// Stands in for the remote configuration's server with a JSON object of keys and values. The setting "remoteConfig" is
// the path of its file or the name of a packaged one; when it is empty there are no values. A value that is not a
// string is handed out as its JSON text.

#include "base/json.h"
#include "platform/remote_config_service.h"

namespace plumfall {

class RemoteConfigStandIn final : public RemoteConfigService {
 public:
  [[nodiscard]] static RemoteConfigStandIn& Get() { return dynamic_cast<RemoteConfigStandIn&>(*Current()); }

  // Fails when the file cannot be read.
  void Fetch(std::function<void(bool)> done) override;
  [[nodiscard]] FetchStatus LastFetchStatus() const override { return status_; }
  void Activate(std::function<void()> done) override;
  [[nodiscard]] std::string StringValue(std::string_view key) const override;

  // Takes the place of the file's values, key by key; a null removes one.
  Json overrides = Json::Object();
  // How many seconds a fetch takes.
  double answerDelay = 0;

 private:
  FetchStatus status_ = FetchStatus::Pending;
  Json fetched_;
  Json active_;
};

}  // namespace plumfall
