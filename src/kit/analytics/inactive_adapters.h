#pragma once
// The places where a social network, a live database and a further analytics service would plug in. None is connected.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "core/singleton.h"

namespace plumfall {

class FBHelper : public Component {
 public:
  // The newest one.
  [[nodiscard]] static FBHelper* Instance() { return instance_->Get(); }

  void FacebookGameRequest() {}
  void shareLink() {}
  void shareFeed() {}
  void shareScreenShoot() {}
  void loginWithReadPermissions() {}
  void loginWithPublishAction2Step() {}
  void logEvent(std::string_view /*name*/) {}
  void logEvent(std::string_view /*name*/, std::string_view /*parameter*/, int /*value*/) {}
  void logEvent(std::string_view /*name*/, std::string_view /*parameter*/, std::string_view /*value*/) {}

 private:
  void OnCreate() override {
    LogInfo("dodev: FBHelper created");
    *instance_ = this;
  }

  static inline AppStatic<Handle<FBHelper>> instance_;
};

class FIRDatabase : public SingletonAutoCreate<FIRDatabase> {
 public:
  using ChildCallback = std::function<void(std::optional<std::string> key, std::optional<std::string> value)>;

  // Answers at once that there is no child.
  void ListenChildAdd(std::string_view /*database*/, std::string_view /*orderBy*/, const ChildCallback& onChild,
                      const Action& /*onFailure*/) {
    if (onChild) onChild(std::nullopt, std::nullopt);
  }
  void RemoveListenChildAdd(std::string_view /*database*/) {}
  void StopListenChildAdd() {}
  void DeleteDatabase(std::string_view /*database*/) {}
  void PushData(std::string_view /*database*/, std::string_view /*data*/) {}
};

class AnaLyticHelper {};

}  // namespace plumfall
