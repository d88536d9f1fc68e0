#pragma once
// The steps over a placement's floors that every format's load and set-up share.

#include <string_view>

#include "base/signal.h"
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

// The wait before a load whose last floor failed is tried again.
inline constexpr float kLoadRetrySeconds = 1;

// Readies a new load from the top floor. Null if none is to start: a missing placement fails the callback, and one
// that is loading or loaded drops it.
[[nodiscard]] AdPlacementFull* BeginLoad(AdPlacementFull* placement, AdCallBack cb);
// False if a newer request has taken the idle placement over: that one gets an answer of its own.
[[nodiscard]] bool CountRetry(AdPlacementBase& placement);
void MarkLoaded(AdPlacementBase& placement);

// The manager hears of a show only after the handler of the network's event has returned.
void ReportLater(const AdCallBack& callback, AD_State state);

// A failure is logged after the prefix, and what the set-up had added stays.
void RunSetUp(std::string_view failurePrefix, const Action& setUp);

// For an adapter with one placement for a format, from ";"-separated ids.
template <class Placement>
void SetSolePlacement(PlacementMap<Placement>& map, std::string_view name, std::string_view ids) {
  map.Clear();
  map.FindOrAdd(name).adECPM.listFromDstring(ids);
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
