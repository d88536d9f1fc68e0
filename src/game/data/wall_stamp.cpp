#include "game/data/wall_stamp.h"

#include "base/saturating.h"
#include "core/time/mg_time.h"

namespace plumfall {

int64_t MsSinceStamp(const Preference<int64_t>& stamp) {
  const int64_t now = MGTime::GetUtcTime();
  if (stamp.Get() > now) stamp.Set(now);
  return SaturatingSubtract(now, stamp.Get());
}

}  // namespace plumfall
