#include <filesystem>
#include <fstream>
#include <map>

#include "app/drive/script.h"
#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace plumfall {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMenu = "adventureModeButton";

struct Damage {
  const char* name;
  std::string (*apply)(const std::string& content, Random& random);
};

constexpr Damage kDamages[] = {
    {"cut", [](const std::string& content, Random&) { return content.substr(0, content.size() / 2); }},
    {"emptied", [](const std::string&, Random&) { return std::string(); }},
    {"noise",
     [](const std::string& content, Random& random) {
       std::string noise(std::max<size_t>(content.size(), 64), '\0');
       for (char& byte : noise) byte = static_cast<char>(random.Range(0, 256));
       return noise;
     }},
};

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteWhole(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A data folder after a little play, with every file the game keeps: then each file in turn, damaged each way.
class DamagedData : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Await(kMenu);
    Script script(*this);
    script.Execute("monkey 60");
    Quit();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
      if (entry.is_regular_file()) played_.emplace(fs::relative(entry.path(), folder.Path()), ReadWhole(entry.path()));
    }
  }

  void RestorePlayedFolder() {
    fs::remove_all(folder.Path());
    for (const auto& [name, content] : played_) {
      fs::create_directories((folder.Path() / name).parent_path());
      WriteWhole(folder.Path() / name, content);
    }
  }

  std::map<fs::path, std::string> played_;
};

// What the game takes as it stands, with nothing to parse: the stand-ins' identifiers and their analytics record.
bool IsOnlyWritten(const fs::path& name) { return name.parent_path() == "device" || name == "analytics.jsonl"; }

// An empty queue of events for the backend is one with nothing waiting.
bool MayBeEmpty(const fs::path& name) { return name == "log.dat"; }

// A line of the log names the file and says that it was damaged or could not be read.
bool SaysItCouldNotRead(const std::string& log, const std::string& file) {
  return std::ranges::any_of(Split(log, '\n', EmptyPieces::Drop), [&file](const std::string& line) {
    return line.find(file) != std::string::npos &&
           (line.find("Can't") != std::string::npos || line.find("damaged") != std::string::npos);
  });
}

TEST_F(DamagedData, TheGameStartsWithAnyFileCutEmptiedOrNoisyAndNamesWhatItCouldNotRead) {
  ASSERT_GT(played_.size(), 10u);
  Random random(7);
  for (const auto& [name, content] : played_) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(Format("{} {}", name.string(), damage.name));
      RestorePlayedFolder();
      WriteWhole(folder.Path() / name, damage.apply(content, random));
      const size_t logged = LoggedText().size();
      Launch();
      EXPECT_NO_THROW(Await(kMenu, 60));
      Wait(2);
      Quit();
      EXPECT_EQ(TakeLoggedErrors(), 0);
      // A cut file may still be whole blocks of a shorter record.
      const bool isUnreadable =
          damage.apply == kDamages[2].apply || (damage.apply == kDamages[1].apply && !MayBeEmpty(name));
      if (isUnreadable && !IsOnlyWritten(name)) {
        EXPECT_TRUE(SaysItCouldNotRead(LoggedText().substr(logged), name.filename().string()));
      }
    }
  }
}

TEST_F(DamagedData, TheGameStartsAndPlaysOnAFullDiskAndSaysWhatItCouldNotWrite) {
  RestorePlayedFolder();
  {
    const FullDisk fullDisk;
    Launch();
    EXPECT_NO_THROW(Await(kMenu, 60));
    Script script(*this);
    script.Execute("monkey 30");
    Quit();
  }
  EXPECT_TRUE(WasLogged(Format("Cannot write {}: disk I/O error", folder.PathOf("preferences.db"))));
  Launch();
  EXPECT_NO_THROW(Await(kMenu, 60));
}

}  // namespace
}  // namespace plumfall
