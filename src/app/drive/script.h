#pragma once
// The driver's text front end: one command to a line.

#include <span>
#include <string>
#include <string_view>

#include "app/drive/driver.h"
#include "app/drive/monkey.h"

namespace plumfall {

class Script {
 public:
  explicit Script(Driver& driver) : driver_(driver), monkey_(driver, driver.options.seed.value_or(0)) {}

  // Gives what the command prints. An empty line or one that starts with "#" does nothing. Throws DriveError.
  std::string Execute(std::string_view line);

  // The commands, one to a line.
  [[nodiscard]] static std::string Help();

 private:
  class Arguments;
  struct Command;

  [[nodiscard]] static std::span<const Command> Commands();

  Driver& driver_;
  Monkey monkey_;
  std::string output_;
};

}  // namespace plumfall
