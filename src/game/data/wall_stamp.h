#pragma once
// The time since a stamp of the wall clock that a preference keeps across runs, as the spacings between requests
// measure it.

#include <cstdint>

#include "game/data/preference.h"

namespace plumfall {

// Milliseconds since the stamp, on the game's clock. One ahead of the clock (set back) moves to now, as SinceStamp
// says, so that the spacing starts again and lasts no longer than itself.
int64_t MsSinceStamp(const Preference<int64_t>& stamp);

}  // namespace plumfall
