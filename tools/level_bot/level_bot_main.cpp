// Plays adventure levels in the real game, by taps alone, and prints how often each is won.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/drive/driver.h"
#include "app/drive/level_bot.h"
#include "base/format.h"
#include "base/log.h"

int main(int argc, char** argv) {
  using namespace plumfall;
  if (argc < 3) {
    std::cerr << "usage: plumfall-level-bot FIRST LAST [SEEDS]\n"
                 "Plays each merge level from FIRST to LAST under SEEDS seeds (20), and prints its win rate.\n";
    return 2;
  }
  const int first = std::stoi(argv[1]);
  const int last = std::stoi(argv[2]);
  const int seeds = argc > 3 ? std::stoi(argv[3]) : 20;
  const LogSink quiet{[](LogLevel, std::string_view) {}};
  int failing = 0;
  for (int level = first; level <= last; ++level) {
    int wins = 0;
    int drops = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      std::string folder = (std::filesystem::temp_directory_path() / "plumfall-bot-XXXXXX").string();
      if (!mkdtemp(folder.data())) return 2;
      LevelRun run;
      {
        Driver driver;
        driver.options.dataFolder = folder;
        run = PlayLevel(driver, level, static_cast<uint64_t>(seed));
      }
      std::filesystem::remove_all(folder);
      if (!run.merge) break;
      wins += run.won;
      drops += run.drops;
    }
    if (wins == 0 && drops == 0) {
      std::cout << Format("level {:3}: not a merge level\n", level) << std::flush;
      continue;
    }
    failing += wins == 0;
    std::cout << Format("level {:3}: won {:2}/{} ({:3.0f}%), {:.0f} drops a run\n", level, wins, seeds,
                        100.0 * wins / seeds, static_cast<double>(drops) / seeds)
              << std::flush;
  }
  return failing == 0 ? 0 : 1;
}
