#pragma once
// The services that count what players do and deliver push messages. Called on the main thread.

#include <functional>
#include <string>

#include "base/json.h"
#include "base/ordered_map.h"
#include "platform/installed_service.h"

namespace plumfall {

// The values are texts, numbers or flags: {{"level", 12}, {"mode", "classic"}}.
using EventParameters = OrderedMap<std::string, Json>;

struct PushMessage {
  std::string sender;
  std::string rawData;
  OrderedMap<std::string, std::string> data;
};

// Raised on any thread.
struct MessagingEvents {
  std::function<void(const std::string& token)> onToken;
  std::function<void(const PushMessage&)> onMessage;
};

class AnalyticsService : public InstalledService<AnalyticsService> {
 public:
  static constexpr const char* kAvailable = "Available";
  static constexpr const char* kEventLogin = "login";

  // Answers once, later, on the main thread: kAvailable, or the name of what is wrong. The other operations, and the
  // remote configuration, are for after kAvailable.
  virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> answer) = 0;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  // Turns the registration of the device's token on.
  virtual void StartMessaging(MessagingEvents events) = 0;
  virtual void StopMessaging() = 0;
};

// The second, simpler counter of events, which needs no start.
class EngineAnalytics : public InstalledService<EngineAnalytics> {
 public:
  virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace plumfall
