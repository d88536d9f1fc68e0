/*
 * Runs RunProgram in process with made-up command lines and checks the exit status, the error text
 * and whether the program's body was entered. RunWith puts the program name in front, captures
 * both output streams and hands back an Outcome. One test passes lines that must be refused, the
 * other lines that are accepted or answered at once.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data_folder.h"

namespace plumfall {
namespace {

struct Outcome {
  int status = 0;
  std::string errors;
  bool ran = false;
};

Outcome RunWith(std::vector<const char*> arguments, const std::function<void(const Options&)>& program = {}) {
  arguments.insert(arguments.begin(), "plumfall");
  Outcome outcome;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  outcome.status = RunProgram(static_cast<int>(arguments.size()), arguments.data(), {"plumfall", "Plays."},
                              [&](const Options& options) {
                                // Set before the body runs, so a body that throws still counts as
                                // having run.
                                outcome.ran = true;
                                if (program) program(options);
                              });
  // Both captures must end before the next RunWith, as only one capture of a stream can be open at
  // a time.
  outcome.errors = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  return outcome;
}

TEST(CommandLine, ABadOptionIsOneLineAndNoStart) {
  const std::vector<std::vector<const char*>> cases = {
      {"--bogus"},        {"--size", "10x10"}, {"--size", "540x"}, {"--size", "99999x960"}, {"--seed", "-1"},
      {"--seed", "many"}, {"--seed"},          {"--data-dir"},     {"--size", "540x960x2"}, {"stray"},
  };
  for (const auto& arguments : cases) {
    const Outcome outcome = RunWith(arguments);
    // Status 2 marks a bad command line; a StartupError thrown by the body gives 1 instead, and
    // its message comes without the hint about --help.
    EXPECT_EQ(outcome.status, 2) << arguments[0];
    EXPECT_FALSE(outcome.ran) << arguments[0];
    EXPECT_TRUE(outcome.errors.starts_with("plumfall: ") && outcome.errors.ends_with("(see --help)\n"))
        << outcome.errors;
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST(CommandLine, GoodOptionsReachTheProgramAndAFailedStartIsOneLine) {
  const Outcome outcome = RunWith({"--seed", "7", "--size", "540x960", "--developer"}, [](const Options& options) {
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.size, (Vec2{540, 960}));
    EXPECT_TRUE(options.developer);
    throw StartupError("Cannot use the data folder /absent: Not a directory");
  });
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "plumfall: Cannot use the data folder /absent: Not a directory\n");

  for (const char* answer : {"--help", "--version"}) {
    const Outcome asked = RunWith({answer});
    EXPECT_EQ(asked.status, 0) << answer;
    EXPECT_FALSE(asked.ran) << answer;
  }
}

}  // namespace
}  // namespace plumfall
