#pragma once
// Rewards that the player has earned but not yet been shown. They are stored with the frame's other preferences, so a
// claim and its reward land together and quitting over a reward popup loses nothing.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/resources/data_resource.h"

namespace plumfall {

enum class PendingRewardId : int64_t { None = 0 };

class PendingRewards {
 public:
  // `where` is the place that the logs name when the lines are credited.
  [[nodiscard]] static PendingRewardId Hold(const std::vector<DataResource>& lines, std::string_view where);
  // Moves the held lines into the wallet. A second call, or an unknown id, does nothing.
  static void Credit(PendingRewardId id, float delay = 0);
  // Credits whatever an earlier run left behind.
  static void CreditLeftovers();
};

}  // namespace plumfall
