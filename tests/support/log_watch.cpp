/*
 * Collects what the game logs during each test and turns any error that the test did not take into
 * a failure. The listener added in main installs Record as the log sink before a test and removes
 * it afterwards; a mutex guards the collected text, since other threads may log.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

#include "base/app_static.h"
#include "base/log.h"

namespace plumfall {
namespace {

std::mutex logMutex;
std::string loggedText;
std::vector<std::string> loggedErrors;

void Record(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(logMutex);
  loggedText.append(message).push_back('\n');
  if (level == LogLevel::Error) loggedErrors.emplace_back(message);
}

// Gives every test a clean log and clean class-wide state.
class TestIsolation : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    loggedText.clear();
    SetLogLevel(LogLevel::Info);
    sink_.emplace(Record);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // The sink is still in place here, so errors logged during the reset count against this test
    // too.
    ResetAppStatics();
    sink_.reset();
    for (const std::string& error : std::exchange(loggedErrors, {})) ADD_FAILURE() << "logged error: " << error;
  }

  std::optional<LogSink> sink_;
};

}  // namespace

// With the default, empty text, every error matches and is taken.
int TakeLoggedErrors(std::string_view containing) {
  const std::scoped_lock lock(logMutex);
  return static_cast<int>(
      std::erase_if(loggedErrors, [&](const std::string& error) { return error.find(containing) != error.npos; }));
}

std::string LoggedText() {
  const std::scoped_lock lock(logMutex);
  return loggedText;
}

}  // namespace plumfall

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new plumfall::TestIsolation);
  return RUN_ALL_TESTS();
}
