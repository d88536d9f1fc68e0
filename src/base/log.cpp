/*
 * Routes each line that passes the level filter to the newest living sink, or to standard error
 * when there is none. One mutex guards the sink list and stays held while a receiver runs, which
 * is why a receiver that logged in turn would lock it twice.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace plumfall {
namespace {

// The log belongs to the process, not to a run of the application: it must work before and after one.
std::mutex sinkMutex;
std::vector<const LogSink*> sinks;
std::atomic<LogLevel> lowestLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
  if (level == LogLevel::Error) return "error: ";
  return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (level < lowestLevel) return;
  const std::scoped_lock lock(sinkMutex);
  if (sinks.empty()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  } else {
    sinks.back()->receiver_(level, message);
  }
}

void SetLogLevel(LogLevel lowest) { lowestLevel = lowest; }

void LogCurrentException() {
  try {
    // Throwing again recovers the exception's type; with none being handled, this would end the
    // program.
    throw;
  } catch (const std::exception& exception) {
    LogError("callback abandoned: {}", exception.what());
  } catch (...) {
    LogError("callback abandoned: unknown exception");
  }
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
  const std::scoped_lock lock(sinkMutex);
  sinks.push_back(this);
}

LogSink::~LogSink() {
  const std::scoped_lock lock(sinkMutex);
  // Erased by address, since sinks need not end in reverse order.
  std::erase(sinks, this);
}

}  // namespace plumfall
