#pragma once
// The kit's event log: one JSON post for each event, to the server that the remote configuration names. An event that
// the server does not confirm waits in a retry file.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/app_static.h"
#include "base/handle.h"
#include "kit/net/log_retry_queue.h"
#include "kit/startup/level_status.h"

namespace plumfall::Myapi {

enum class MyEventLog { login, logLevel, logInApp, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };

enum class AdsTypeLog { Interstitial, Reward };

// No operation reports a failure.
class LogEventApi : public Tracked {
 public:
  // Preferences that the remote configuration writes: events go out while the flag is 1 and the address is set.
  static constexpr std::string_view kEnabledKey = "mem_flag_log";
  static constexpr std::string_view kAddressKey = "mem_url_log";

  // Never null. The first call loads the retry file.
  [[nodiscard]] static LogEventApi* Instance() { return &*instance_; }

  void logLogin();
  // The duration is in seconds.
  void logLevel(int level, std::string_view mode, TypeDif difficulty, LevelPassStatus status, int duration,
                std::string_view where);
  // The purchase token never leaves the device.
  void logInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                std::string_view currencyCode, float price, std::string_view where);
  void logResource(int level, std::string_view flowType, std::string_view itemType, int itemId,
                   std::string_view currency, int amount, int valueBefore, int valueAfter, std::string_view detail);
  void logSessionMode(int level, std::string_view mode, int64_t startTime, int64_t endTime, int duration);
  // Counts the ad, whether or not the event is sent.
  void LogAds(AdsTypeLog kind, std::string_view where);

  // The body is finished JSON: build it with Json, so that its texts are escaped. Forcing has no effect.
  void LogEvent(MyEventLog event, std::string jsonData, bool isForce = false);

  // Resends the oldest waiting event, and goes on for as long as the server confirms them.
  void pushMemLog();

 private:
  static AppStatic<LogEventApi> instance_;

  LogRetryQueue listQueueLog_;
};

}  // namespace plumfall::Myapi
