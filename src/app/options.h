#pragma once
// The command line that the game and its driver share.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/math.h"

namespace plumfall {

struct Options {
  // Empty for the user's own data folder.
  std::string dataFolder;
  std::string settingsFile;
  std::optional<uint64_t> seed;
  std::optional<Vec2> size;
  bool developer = false;
};

struct ProgramHelp {
  std::string name;
  std::string summary;
  std::string footer;
};

// The frame of a main function: parses the options, answers --help and --version, and turns a bad option or an
// exception from the program into one line on standard error. Gives the exit status.
[[nodiscard]] int RunProgram(int argc, const char* const* argv, const ProgramHelp& help,
                             const std::function<void(const Options&)>& program);

}  // namespace plumfall
