// The same build, seed and input give the same run. Two runs of one script, each in a data folder of its own and each
// across a restart, must leave the same saves, preferences and event log. The ids that an install makes for itself
// (the advertising, device and user ids) are the one thing meant to differ, and are set aside.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/drive/script.h"
#include "base/format.h"
#include "core/storage/encryption_helper.h"
#include "core/storage/save_load_util.h"
#include "platform/preferences.h"
#include "support/remote_variants.h"
#include "support/temp_folder.h"

namespace plumfall {
namespace {

constexpr uint64_t kSeed = 7;
constexpr const char* kScript[] = {"monkey 150", "restart", "monkey 150"};

// A made-up id: a UUID, with or without its dashes.
const std::regex kMadeUpId("[0-9a-f]{8}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}");

std::string WithoutIds(const std::string& text) { return std::regex_replace(text, kMadeUpId, "<id>"); }

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ToText(const PreferenceValue& value) {
  return std::visit(
      [](const auto& held) {
        std::ostringstream out;
        out << held;
        return out.str();
      },
      value);
}

// Every file of the data folder, saves decrypted, and every preference, by name, each without its ids.
using Trace = std::map<std::string, std::string>;

// Plays the script in a fresh folder, on a clock of its own, and reads what the game left while it still runs, so that
// the saves' pass phrase is at hand.
Trace Play(std::string_view settings) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.Path(), .seed = kSeed});
  if (!settings.empty()) {
    driver.options.settingsFile = folder.PathOf("settings.json");
    std::ofstream(driver.options.settingsFile) << settings;
  }
  driver.Launch();
  Script script(driver);
  for (const char* line : kScript) script.Execute(line);
  driver.RunFrame();

  Trace trace;
  for (const auto& [key, value] : Prefs().All()) trace["preference " + WithoutIds(key)] = WithoutIds(ToText(value));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!entry.is_regular_file() || entry.path() == driver.options.settingsFile ||
        entry.path().filename() == "preferences.db") {
      continue;
    }
    const std::string bytes = ReadWhole(entry.path());
    std::string text = EncryptionHelper::Decrypt(bytes, SaveLoadUtil::PASSWORD(), SaveLoadUtil::SALT());
    if (text.empty()) text = bytes;
    trace["file " + WithoutIds(std::filesystem::relative(entry.path(), folder.Path()).string())] = WithoutIds(text);
  }
  driver.Quit();
  return trace;
}

// The first line in which two texts part.
std::string FirstDifference(const std::string& first, const std::string& second) {
  std::istringstream one(first), other(second);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool hasA = static_cast<bool>(std::getline(one, a)), hasB = static_cast<bool>(std::getline(other, b));
    if (!hasA && !hasB) return "the same lines";
    if (a != b || hasA != hasB) return Format("line {}: \"{:.120}\" against \"{:.120}\"", line, a, b);
  }
}

// A line for each difference, for a readable failure.
std::string Differences(const Trace& first, const Trace& second) {
  std::string found;
  for (const auto& [name, value] : first) {
    const auto other = second.find(name);
    if (other == second.end()) {
      found += name + ": only in the first run\n";
    } else if (other->second != value) {
      found += name + ", " + FirstDifference(value, other->second) + "\n";
    }
  }
  for (const auto& [name, value] : second) {
    if (!first.contains(name)) found += name + ": only in the second run\n";
  }
  return found;
}

class Determinism : public testing::TestWithParam<Remote> {};

TEST_P(Determinism, OneSeedAndScriptLeaveTheSameSavesPreferencesAndEventLog) {
  const Trace first = Play(GetParam().settings);
  const Trace second = Play(GetParam().settings);

  ASSERT_TRUE(first.contains("file analytics.jsonl"));
  ASSERT_GT(first.size(), 100u) << "the run reached few places";
  const std::string differences = Differences(first, second);
  EXPECT_TRUE(differences.empty()) << differences;
}

INSTANTIATE_TEST_SUITE_P(, Determinism, testing::ValuesIn(kRemotes), RemoteName);

}  // namespace
}  // namespace plumfall
