#pragma once
// The steps over a placement's floors that every format's load and set-up share.

#include <string_view>

#include "kit/ads/ad_placement.h"

namespace plumfall {

// The floor to ask, after wrapping an index that ran past the end. Null when there are none.
[[nodiscard]] AdECPMItem* CurrentFloor(AdECPMs& floors);

// After a failure: moves to the next floor, or back to the first if the list `isNew` since the load began, which it
// then no longer is. False on the last floor.
[[nodiscard]] bool StepToLowerFloor(AdECPMs& floors, bool& isNew);

[[nodiscard]] inline bool IsOnHighPriorityFloor(const AdECPMs& floors) {
  return floors.idxHighPriority >= floors.idxCurrEcpm;
}

// Ends a load that has nothing to ask for.
void AbandonLoad(AdPlacementBase& placement);

// Makes or rebases a placement that asks the source's floors with a load state of its own. Floors that it had before
// keep their state; the answer is how many of them the source lacks.
template <class Placement>
size_t MirrorPlacement(PlacementMap<Placement>& map, const Placement& source, std::string_view name) {
  Placement& twin = map.FindOrAdd(name);
  const std::vector<AdECPMItem> old = twin.adECPM.list;
  twin.coppyFrom(source);
  twin.placement = name;
  twin.adECPM.KeepFloors(old);
  return twin.adECPM.list.size() - source.adECPM.list.size();
}

// Mirrors "full_default" as the second ad's default placement, unless the list has configured one.
size_t MirrorSecondAdDefault(PlacementMap<AdPlacementFull>& map, std::string_view configuredList);

}  // namespace plumfall
