#pragma once
// A fixture that plays the whole game from an empty data folder. It is the Driver: call Launch(), then tap away.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/drive/driver.h"
#include "app/drive/interface_probe.h"
#include "base/format.h"
#include "engine/scene/stage.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace plumfall {

// How a test stops the game round a step: between frames, by a quit or a kill, `at` frames after the step; or by a kill
// in its midst, at its `at`th moment of writing (see RunCopyingDataAt).
struct Stop {
  enum class Kind { Quit, Kill, KillWhileWriting };

  [[nodiscard]] std::string Name() const {
    if (kind == Kind::KillWhileWriting) return Format("killed at moment {} of the writes", at);
    return Format("{} {} frames after", kind == Kind::Quit ? "quit" : "killed", at);
  }

  Kind kind;
  int at;
};

class GameTest : public testing::Test, public Driver {
 protected:
  GameTest() { options.dataFolder = folder.Path(); }
  ~GameTest() override { Quit(); }

  // Ends the game as a kill does, with no word to it: the next start finds only what its last frame committed.
  void Kill() {
    // Frames hand their preferences to a writer thread, which the copy must not catch in mid-transaction.
    Prefs().Flush();
    const TempFolder committed;
    CopyData(committed);
    Quit();
    RestoreData(committed);
  }

  // Runs `act` between frames, and copies the data folder into `copy` at the `instant`th, from 0, of the moments at
  // which a kill in its midst would find the disk changed: just before and just after each file that it writes. False
  // when it has fewer.
  bool RunCopyingDataAt(int instant, const TempFolder& copy, const std::function<void()>& act) {
    // The last frame's preferences are on the disk first; the writer thread then stores only what `act` flushes, and
    // a flush waits for it.
    Prefs().Flush();
    int moments = 0;
    Files().aroundWrite = [&] {
      if (moments++ == instant) CopyData(copy);
    };
    act();
    Files().aroundWrite = nullptr;
    return moments > instant;
  }

  // Takes the step between frames and stops the game as `stop` says; the game has quit, over the data that the stop
  // left. False, with the step taken and the game running, when a kill comes after the step's last write.
  bool TakeAndStop(const Stop& stop, const std::function<void()>& step) {
    if (stop.kind != Stop::Kind::KillWhileWriting) {
      step();
      for (int frame = 0; frame < stop.at; ++frame) RunFrame();
      if (stop.kind == Stop::Kind::Kill) return Kill(), true;
      return Quit(), true;
    }
    const TempFolder atWrite;
    if (!RunCopyingDataAt(stop.at, atWrite, step)) return false;
    Quit();
    RestoreData(atWrite);
    return true;
  }

  // What the data folder holds on the disk now goes into the copy, over what it held before.
  void CopyData(const TempFolder& copy) const {
    namespace fs = std::filesystem;
    fs::copy(folder.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // The data folder then holds only what the copy holds. For a game that has quit.
  void RestoreData(const TempFolder& copy) const {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
    fs::copy(copy.Path(), folder.Path(), fs::copy_options::recursive);
  }

  TempFolder folder;
};

}  // namespace plumfall
