#pragma once
// A stage on a temporary data folder, with a virtual clock.

#include "support/log_watch.h"
#include "support/stage_test.h"
#include "support/test_platform.h"

namespace plumfall {

class CoreTest : public StageTest {
 protected:
  void Restart() {
    Stage::Get().Shutdown();
    platform.Restart();
  }

  template <class T>
  static T& Make() {
    return GameObject::Create("object").Add<T>();
  }

  TestPlatform platform;
};

}  // namespace plumfall
