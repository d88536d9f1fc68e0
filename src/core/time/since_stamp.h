#pragma once
// The time since a stamp of the wall clock that is kept across runs, as a period measured from the stamp counts it.

#include <cstdint>
#include <functional>

namespace plumfall {

// `now` less `stamp`, in their unit. A stamp ahead of now (the clock set back, or a zone moved west) would make the
// period last as long as the clock went back: `restamp` moves it to now instead, so that the period starts again and
// lasts no longer than itself.
[[nodiscard]] int64_t SinceStamp(int64_t now, int64_t stamp, const std::function<void(int64_t now)>& restamp);

}  // namespace plumfall
