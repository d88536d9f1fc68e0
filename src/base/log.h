#pragma once
// The program's log, usable from any thread. An error is a fault of our own and fails any test that did not expect
// it; bad outside input and an absent network are warnings.

#include <functional>
#include <string_view>
#include <utility>

#include "base/format.h"

namespace plumfall {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

// Lines below this level are dropped.
void SetLogLevel(LogLevel lowest);

template <class... Args>
void LogInfo(FormatString<Args...> pattern, Args&&... args) {
  Log(LogLevel::Info, Format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(FormatString<Args...> pattern, Args&&... args) {
  Log(LogLevel::Warning, Format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(FormatString<Args...> pattern, Args&&... args) {
  Log(LogLevel::Error, Format(pattern, std::forward<Args>(args)...));
}

// Logs the exception being handled as an error. Call it only inside a catch block.
void LogCurrentException();

// Runs a callback so that an exception in it is logged and abandons that callback only.
template <class Callback>
void RunIsolated(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    LogCurrentException();
  }
}

// Receives the log in place of standard error for as long as it lives. The newest sink wins; it must not log.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  friend void Log(LogLevel level, std::string_view message);

  Receiver receiver_;
};

}  // namespace plumfall
