#pragma once
// A fixture that plays the whole game from an empty data folder. It is the Driver: call Launch(), then tap away.

#include <gtest/gtest.h>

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

  TempFolder folder;
};

}  // namespace plumfall
