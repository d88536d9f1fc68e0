#include "kit/ad_networks/common/floors.h"

#include "base/text.h"
#include "kit/ads/ads_base.h"

namespace plumfall {

AdECPMItem* CurrentFloor(AdECPMs& floors) {
  if (floors.idxCurrEcpm >= std::ssize(floors.list)) floors.idxCurrEcpm = 0;
  return floors.list.empty() ? nullptr : &floors.list[floors.idxCurrEcpm];
}

bool StepToLowerFloor(AdECPMs& floors, bool& isNew) {
  if (floors.idxCurrEcpm >= std::ssize(floors.list) - 1) return false;
  floors.idxCurrEcpm = std::exchange(isNew, false) ? 0 : floors.idxCurrEcpm + 1;
  return true;
}

void AbandonLoad(AdPlacementBase& placement) {
  placement.isLoading = placement.isloaded = false;
  TakeAndCall(placement.cbLoad, AD_State::AD_LOAD_FAIL);
}

size_t MirrorSecondAdDefault(PlacementMap<AdPlacementFull>& map, std::string_view configuredList) {
  const AdPlacementFull* first = map.Find(AdsBase::PLFullDefault);
  const bool isConfigured = map.Find(AdsBase::PLFull2Default) && ContainsText(configuredList, AdsBase::PLFull2Default);
  return first && !isConfigured ? MirrorPlacement(map, *first, AdsBase::PLFull2Default) : 0;
}

}  // namespace plumfall
