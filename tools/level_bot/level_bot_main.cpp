// Plays adventure levels in the real game, by taps alone, and prints how often each is won, then a summary of the
// difficulty curve. With --jobs the levels are shared out among child processes, each taking the next level left.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/drive/driver.h"
#include "app/drive/level_bot.h"
#include "base/format.h"
#include "base/log.h"

namespace plumfall {
namespace {

// The guides are a band of their own, and the bands go on from there: 21-50, 51-100, ... The build takes the sizes
// from tools/level_spans.json, which the composer and the chart read.
constexpr int kGuideLevels = PLUMFALL_GUIDE_LEVELS;
constexpr int kBandLevels = PLUMFALL_BAND_LEVELS;
constexpr int kBlockLevels = PLUMFALL_BLOCK_LEVELS;
constexpr auto kPollInterval = std::chrono::milliseconds(100);

enum class Exit { kAllWinnable = 0, kNeverWon = 1, kFailed = 2 };

struct Request {
  int first = 0;
  int last = 0;
  int seeds = 20;
  int firstSeed = 1;
  int jobs = 1;
  bool runs = false;
  BotStyle style;
};

// One level's figures. It lives in memory shared with the child processes, so it holds plain values only.
struct LevelResult {
  enum class State : int { kPending, kMerge, kOtherMode, kFailed };
  std::atomic<State> state{State::kPending};
  int level = 0;
  int wins = 0;
  int drops = 0;
  int boosters = 0;
};

std::string Usage() {
  return Format(
      "usage: plumfall-level-bot [--blind] [--boosters] [--jobs N] [--first-seed N] [--runs] FIRST LAST [SEEDS]\n"
      "Plays each merge level from FIRST to LAST under SEEDS seeds (20), prints its win rate, then the median of each\n"
      "band (the guides 1-{}, then bands of {}) and the hardest and easiest level of each block of {}.\n"
      "Exits with 1 if a level was never won, and with 2 if a run could not be played or a merge level did not start.\n"
      "  --blind     drop each fruit at a random x instead of aiming\n"
      "  --boosters  use one clear and one bomb when the pile nears the line\n"
      "  --jobs N    play on N processes at once\n"
      "  --first-seed N  play the seeds from N on (1)\n"
      "  --runs      also print each run as it ends: run LEVEL SEED won|lost DROPS SECONDS, "
      "the seconds from the first\n"
      "              drop on, and after lost how the run ended: line, moves, time, or stopped where the bot gave up\n",
      kGuideLevels, kBandLevels, kBlockLevels);
}

std::optional<int> Number(std::string_view text) {
  try {
    size_t used = 0;
    const int value = std::stoi(std::string(text), &used);
    return used == text.size() ? std::optional(value) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Request> Parse(std::span<char*> arguments) {
  Request request;
  std::vector<int> numbers;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--blind") {
      request.style.blind = true;
    } else if (argument == "--boosters") {
      request.style.boosters = true;
    } else if (argument == "--jobs" && i + 1 < arguments.size()) {
      const auto jobs = Number(arguments[++i]);
      if (!jobs || *jobs < 1) return std::nullopt;
      request.jobs = *jobs;
    } else if (argument == "--first-seed" && i + 1 < arguments.size()) {
      const auto seed = Number(arguments[++i]);
      if (!seed || *seed < 1) return std::nullopt;
      request.firstSeed = *seed;
    } else if (argument == "--runs") {
      request.runs = true;
    } else if (const auto number = Number(argument)) {
      numbers.push_back(*number);
    } else {
      return std::nullopt;
    }
  }
  if (numbers.size() < 2 || numbers.size() > 3) return std::nullopt;
  request.first = numbers[0];
  request.last = numbers[1];
  if (numbers.size() == 3) request.seeds = numbers[2];
  if (request.first < 1 || request.last < request.first || request.seeds < 1) return std::nullopt;
  return request;
}

// Each run starts the game on a data folder of its own, which it removes.
void PlayAll(const Request& request, LevelResult& result) {
  for (int seed = request.firstSeed; seed < request.firstSeed + request.seeds; ++seed) {
    std::string folder = (std::filesystem::temp_directory_path() / "plumfall-bot-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    LevelRun run;
    try {
      Driver driver;
      driver.options.dataFolder = folder;
      run = PlayLevel(driver, result.level, static_cast<uint64_t>(seed), request.style);
    } catch (const std::exception& error) {
      std::filesystem::remove_all(folder);
      throw std::runtime_error(Format("seed {}: {}", seed, error.what()));
    }
    std::filesystem::remove_all(folder);
    if (!run.merge) return result.state.store(LevelResult::State::kOtherMode);
    if (request.runs) {
      // One write a line, so that the lines of several processes do not mix.
      std::string line =
          Format("run {} {} {} {} {:.1f}", result.level, seed, run.won ? "won" : "lost", run.drops, run.playSeconds);
      if (!run.won) line += " " + EnumToText(run.loss);
      std::cout << line + "\n" << std::flush;
    }
    result.wins += run.won;
    result.drops += run.drops;
    result.boosters += run.boosters;
  }
  result.state.store(LevelResult::State::kMerge);
}

void Play(const Request& request, LevelResult& result) {
  try {
    PlayAll(request, result);
  } catch (const std::exception& error) {
    std::cerr << Format("level {}: the bot stopped: {}\n", result.level, error.what());
    result.state.store(LevelResult::State::kFailed);
  }
}

float Rate(const LevelResult& result, int seeds) { return 100.0f * static_cast<float>(result.wins) / seeds; }

void PrintLevel(const LevelResult& result, const Request& request) {
  switch (result.state.load()) {
    case LevelResult::State::kOtherMode:
      std::cout << Format("level {:3}: not a merge level\n", result.level);
      break;
    case LevelResult::State::kFailed:
      std::cout << Format("level {:3}: failed\n", result.level);
      break;
    default: {
      std::string line =
          Format("level {:3}: won {:2}/{} ({:3.0f}%), {:.0f} drops a run", result.level, result.wins, request.seeds,
                 Rate(result, request.seeds), static_cast<double>(result.drops) / request.seeds);
      if (request.style.boosters) line += Format(", {:.1f} boosters a run", 1.0 * result.boosters / request.seeds);
      std::cout << line << '\n';
    }
  }
  std::cout << std::flush;
}

float Median(std::vector<float> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct LevelSpan {
  int from = 0;
  int to = 0;
};

LevelSpan BandOf(int level) {
  if (level <= kGuideLevels) return {1, kGuideLevels};
  const int from = (level - 1) / kBandLevels * kBandLevels + 1;
  return {std::max(from, kGuideLevels + 1), from + kBandLevels - 1};
}

LevelSpan BlockOf(int level) {
  const int from = (level - 1) / kBlockLevels * kBlockLevels + 1;
  return {from, from + kBlockLevels - 1};
}

// Lines of one shape each, so that a script reads them as easily as a person:
//   band 51-100: median 70%, 45 levels
//   block 21-30: hardest 24 (35%), easiest 27 (100%)
void PrintSummary(std::span<const LevelResult> results, const Request& request) {
  using Group = std::vector<const LevelResult*>;
  // The merge levels of each span, which the results hold one after another.
  const auto summarise = [&](LevelSpan (*spanOf)(int), const auto& print) {
    Group group;
    for (size_t i = 0; i < results.size(); ++i) {
      if (results[i].state.load() == LevelResult::State::kMerge) group.push_back(&results[i]);
      const LevelSpan span = spanOf(results[i].level);
      if (i + 1 < results.size() && spanOf(results[i + 1].level).from == span.from) continue;
      if (!group.empty()) print(span, group);
      group.clear();
    }
  };
  summarise(BandOf, [&](LevelSpan span, const Group& group) {
    std::vector<float> rates;
    for (const LevelResult* result : group) rates.push_back(Rate(*result, request.seeds));
    std::cout << Format("band {}-{}: median {:.0f}%, {} levels\n", span.from, span.to, Median(rates), rates.size());
  });
  summarise(BlockOf, [&](LevelSpan span, const Group& group) {
    // The first of equals, so that the same figures name the same level.
    const auto byWins = [](const LevelResult* a, const LevelResult* b) { return a->wins < b->wins; };
    const LevelResult& hardest = **std::min_element(group.begin(), group.end(), byWins);
    const LevelResult& easiest = **std::max_element(group.begin(), group.end(), byWins);
    std::cout << Format("block {}-{}: hardest {} ({:.0f}%), easiest {} ({:.0f}%)\n", span.from, span.to, hardest.level,
                        Rate(hardest, request.seeds), easiest.level, Rate(easiest, request.seeds));
  });
}

// Children take the next level left from a shared counter and fill in its result; this process prints each level as
// soon as it and every level before it are done, so the output keeps the order of a single process.
bool PlayInChildren(const Request& request, std::span<LevelResult> results) {
  auto* next = static_cast<std::atomic<size_t>*>(
      mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (next == MAP_FAILED) return false;
  new (next) std::atomic<size_t>(0);
  // Or a child would print what this process had buffered.
  std::cout << std::flush;
  std::vector<pid_t> children;
  for (int job = 0; job < request.jobs && static_cast<size_t>(job) < results.size(); ++job) {
    const pid_t child = fork();
    if (child < 0) break;
    if (child == 0) {
      for (size_t index = (*next)++; index < results.size(); index = (*next)++) Play(request, results[index]);
      std::cout << std::flush;
      _exit(0);
    }
    children.push_back(child);
  }
  size_t printed = 0;
  const auto printReady = [&] {
    for (; printed < results.size() && results[printed].state.load() != LevelResult::State::kPending; ++printed) {
      PrintLevel(results[printed], request);
    }
  };
  bool sound = !children.empty();
  while (!children.empty()) {
    printReady();
    std::this_thread::sleep_for(kPollInterval);
    std::erase_if(children, [&](pid_t child) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) != child) return false;
      sound &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
      return true;
    });
  }
  // A child that died took the level that it played with it.
  for (LevelResult& result : results) {
    auto pending = LevelResult::State::kPending;
    result.state.compare_exchange_strong(pending, LevelResult::State::kFailed);
  }
  printReady();
  munmap(next, sizeof(std::atomic<size_t>));
  return sound;
}

Exit Run(const Request& request) {
  const size_t count = static_cast<size_t>(request.last - request.first + 1);
  void* memory = mmap(nullptr, count * sizeof(LevelResult), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return Exit::kFailed;
  const std::span results(static_cast<LevelResult*>(memory), count);
  for (size_t i = 0; i < count; ++i) new (&results[i]) LevelResult{.level = request.first + static_cast<int>(i)};
  bool sound = true;
  if (request.jobs > 1) {
    sound = PlayInChildren(request, results);
  } else {
    for (LevelResult& result : results) {
      Play(request, result);
      PrintLevel(result, request);
    }
  }
  PrintSummary(results, request);
  const auto never = [](const LevelResult& result) {
    return result.state.load() == LevelResult::State::kMerge && result.wins == 0;
  };
  const auto failed = [](const LevelResult& result) { return result.state.load() == LevelResult::State::kFailed; };
  Exit exit = std::ranges::any_of(results, never) ? Exit::kNeverWon : Exit::kAllWinnable;
  if (!sound || std::ranges::any_of(results, failed)) exit = Exit::kFailed;
  munmap(memory, count * sizeof(LevelResult));
  return exit;
}

}  // namespace
}  // namespace plumfall

int main(int argc, char** argv) {
  using namespace plumfall;
  const auto request = Parse(std::span(argv + 1, static_cast<size_t>(argc - 1)));
  if (!request) {
    std::cerr << Usage();
    return static_cast<int>(Exit::kFailed);
  }
  const LogSink quiet{[](LogLevel, std::string_view) {}};
  return static_cast<int>(Run(*request));
}
