/*
 * Hands SinceStamp the game's UTC clock, the stored stamp and a way to store a new one.
 */
#include "game/data/wall_stamp.h"

#include "core/time/mg_time.h"
#include "core/time/since_stamp.h"

namespace plumfall {

int64_t MsSinceStamp(const Preference<int64_t>& stamp) {
  return SinceStamp(MGTime::GetUtcTime(), stamp.Get(), [&stamp](int64_t now) { stamp.Set(now); });
}

}  // namespace plumfall
