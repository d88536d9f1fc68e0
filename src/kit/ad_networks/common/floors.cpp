/*
 * Moves a placement through its floors and its idle, loading and loaded states. BeginLoad readies
 * an idle placement, StepToLowerFloor advances after a failure, and MarkLoaded or AbandonLoad ends
 * the load. The floor index and the flags live in the placement itself.
 */
#include "kit/ad_networks/common/floors.h"

#include "base/log.h"
#include "base/text.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_process_cb.h"

namespace plumfall {

AdECPMItem* CurrentFloor(AdECPMs& floors) {
  if (floors.idxCurrEcpm >= std::ssize(floors.list)) floors.idxCurrEcpm = 0;
  return floors.list.empty() ? nullptr : &floors.list[floors.idxCurrEcpm];
}

bool StepToLowerFloor(AdECPMs& floors, bool& isNew) {
  // The signed size matters for an empty list, where 0 >= -1 holds and no step is taken.
  if (floors.idxCurrEcpm >= std::ssize(floors.list) - 1) return false;
  // With three floors, index 1 goes to 2, or back to 0 if the list is new.
  floors.idxCurrEcpm = std::exchange(isNew, false) ? 0 : floors.idxCurrEcpm + 1;
  return true;
}

AdPlacementFull* BeginLoad(AdPlacementFull* placement, AdCallBack cb) {
  if (!placement) Report(cb, AD_State::AD_LOAD_FAIL);
  if (!placement || placement->isLoading || placement->isloaded) return nullptr;
  placement->cbLoad = std::move(cb);
  placement->countLoad = 0;
  placement->adECPM.idxCurrEcpm = 0;
  return placement;
}

bool CountRetry(AdPlacementBase& placement) {
  if (placement.isLoading || placement.isloaded) return false;
  ++placement.countLoad;
  return true;
}

void MarkLoaded(AdPlacementBase& placement) {
  placement.isLoading = false;
  placement.isloaded = true;
  placement.countLoad = 0;
}

void ReportLater(const AdCallBack& callback, AD_State state) {
  // The task holds its own copy, so clearing cbShow before the queue runs does not lose the
  // report.
  if (callback) AdsProcessCB::Enqueue([callback, state] { callback(state); });
}

void RunSetUp(std::string_view failurePrefix, const Action& setUp) {
  try {
    setUp();
  } catch (const std::exception& error) {
    LogWarning("{}{}", failurePrefix, error.what());
  }
}

void AbandonLoad(AdPlacementBase& placement) {
  placement.isLoading = placement.isloaded = false;
  TakeAndCall(placement.cbLoad, AD_State::AD_LOAD_FAIL);
}

size_t MirrorSecondAdDefault(PlacementMap<AdPlacementFull>& map, std::string_view configuredList) {
  const AdPlacementFull* first = map.Find(AdsBase::PLFullDefault);
  // Being in the map is not enough, since an earlier mirror may have put it there; the configured
  // text must name it too.
  const bool isConfigured = map.Find(AdsBase::PLFull2Default) && ContainsText(configuredList, AdsBase::PLFull2Default);
  return first && !isConfigured ? MirrorPlacement(map, *first, AdsBase::PLFull2Default) : 0;
}

}  // namespace plumfall
