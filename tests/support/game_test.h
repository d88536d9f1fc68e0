#pragma once
// A fixture that plays the whole game from an empty data folder. It is the Driver: call Launch(), then tap away.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/drive/driver.h"
#include "app/drive/interface_probe.h"
#include "engine/scene/stage.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace plumfall {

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
