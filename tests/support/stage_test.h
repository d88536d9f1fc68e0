#pragma once
// A fixture for tests that run frames on a bare stage.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/stage.h"

namespace plumfall {

class StageTest : public testing::Test {
 protected:
  void TearDown() override { Stage::Get().Shutdown(); }

  // Override it to advance other clocks along with the stage.
  virtual void RunFrame() { Stage::Get().RunFrame(Time::kFixedStep); }

  void RunFrames(long count) {
    for (long i = 0; i < count; ++i) RunFrame();
  }

  void RunSeconds(float seconds) { RunFrames(std::lround(seconds / Time::kFixedStep)); }
};

}  // namespace plumfall
