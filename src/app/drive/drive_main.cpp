// The game without a window, played by commands from standard input.

#include <iostream>
#include <mutex>

#include "app/drive/script.h"
#include "base/log.h"

namespace plumfall {
namespace {

// Prints warnings and errors, and turns an error into a failure of the command during which it was logged.
class ErrorWatch {
 public:
  void Check() const {
    const std::scoped_lock lock(mutex_);
    if (firstError_) throw DriveError("the game logged an error: " + *firstError_);
  }

 private:
  void Receive(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info) return;
    std::cerr << (level == LogLevel::Error ? "error: " : "warning: ") << message << '\n';
    const std::scoped_lock lock(mutex_);
    if (level == LogLevel::Error && !firstError_) firstError_ = message;
  }

  mutable std::mutex mutex_;
  std::optional<std::string> firstError_;
  LogSink sink_{[this](LogLevel level, std::string_view message) { Receive(level, message); }};
};

void Drive(const Options& options) {
  const ErrorWatch errors;
  Driver driver(options);
  Script script(driver);
  driver.Launch();
  errors.Check();

  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    try {
      std::cout << script.Execute(line) << std::flush;
      errors.Check();
    } catch (const DriveError& error) {
      throw DriveError(Format("line {} ({}): {}", number, line, error.what()));
    }
  }
  driver.Quit();
  errors.Check();
}

}  // namespace
}  // namespace plumfall

int main(int argc, char** argv) {
  using namespace plumfall;
  return RunProgram(argc, argv, {"plumfall-drive", "Plays Plumfall without a window, on virtual time.", Script::Help()},
                    Drive);
}
