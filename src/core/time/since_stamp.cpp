/*
 * Measures elapsed time; only a stamp later than now calls restamp, which must not be empty then.
 */
#include "core/time/since_stamp.h"

#include "base/saturating.h"

namespace plumfall {

int64_t SinceStamp(int64_t now, int64_t stamp, const std::function<void(int64_t now)>& restamp) {
  if (stamp <= now) return SaturatingSubtract(now, stamp);
  restamp(now);
  return 0;
}

}  // namespace plumfall
