#pragma once
// A restless player: seeded random drops, drags and taps on whatever can be reached.

#include "app/drive/driver.h"
#include "base/random.h"

namespace plumfall {

class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

  // Starts the game again whenever a tap makes it quit.
  void Play(float seconds);

 private:
  void Act();
  // Answers false when there is no control to tap.
  bool TapAnyControl();
  [[nodiscard]] Vec2 AnyPosition();

  Driver& driver_;
  // Its own, so that the game's draws do not depend on how the monkey makes up its mind.
  Random random_;
};

}  // namespace plumfall
