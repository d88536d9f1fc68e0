/*
 * Reads the command line into an Options with CLI11 and runs the program with the result.
 * RunProgram holds the options and the parser in one scope, because the declared options write
 * straight into that object during the parse. ParseSize and ParseSeed check their own text and
 * throw a ValidationError, which ends like any other parse error. The exit status is 1 when the
 * program throws and 2 for a bad command line.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/format.h"
#include "base/text.h"

namespace plumfall {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

Vec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    // A wrong number of sides or a side that is no int becomes 0, which the range check then
    // refuses, so every bad form gets the same message. "540x960" gives 540 and 960, while "540"
    // and "100x960" throw.
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < kSmallestSide || pixels > kLargestSide) {
      throw CLI::ValidationError("--size", Format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

uint64_t ParseSeed(const std::string& text) {
  const std::optional<int64_t> seed = ParseLong(text);
  // Parsing as a signed number lets -1 be recognised and refused, and the cast below cannot change
  // a value that passed.
  if (!seed || *seed < 0) throw CLI::ValidationError("--seed", "expected a whole number of 0 or more");
  return static_cast<uint64_t>(*seed);
}

// The callbacks run later, inside parse, and write through this reference, so the options must
// still exist then.
void DeclareOptions(CLI::App& parser, Options& options) {
  parser.set_version_flag("--version", parser.get_name() + " " PLUMFALL_VERSION);
  parser.add_option("--data-dir", options.dataFolder, "Keep the saved game in this folder")->type_name("DIR");
  parser.add_option("--settings", options.settingsFile, "Override settings, key by key, from a JSON file")
      ->type_name("FILE");
  parser
      .add_option_function<std::string>(
          "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); }, "Seed the random source")
      ->type_name("N");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Screen size, such as 540x960")
      ->type_name("WxH");
  parser.add_flag("--developer", options.developer, "Show the editor, cheat and level controls");
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const ProgramHelp& help,
               const std::function<void(const Options&)>& program) {
  Options options;
  CLI::App parser(help.summary, help.name);
  parser.footer(help.footer);
  DeclareOptions(parser, options);
  try {
    parser.parse(argc, argv);
    program(options);
    return 0;
  } catch (const CLI::Success& answer) {
    // Help and version requests leave parse as CLI::Success, which is itself a ParseError. This
    // handler must stay ahead of the next one, or asking for help would end as a usage error.
    return parser.exit(answer);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", help.name.c_str(), error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", help.name.c_str(), error.what());
    return kFailureStatus;
  }
}

}  // namespace plumfall
