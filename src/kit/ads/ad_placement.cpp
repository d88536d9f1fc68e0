#include "kit/ads/ad_placement.h"

#include <algorithm>

#include "base/app_static.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr size_t kShortestName = 3;
constexpr size_t kShortestId = 4;
constexpr size_t kShortestIdList = 6;

AppStatic<int64_t> maxid;

int64_t NextPlacementId() { return *maxid = std::max(Clock().NowMs(), *maxid + 1); }

}  // namespace

void AdECPMs::listFromDstring(std::string_view ids) {
  for (std::string& id : Split(ids, ';')) {
    if (id.size() >= kShortestId && !isContain(id)) list.push_back({.adsId = std::move(id)});
  }
}

bool AdECPMs::isContain(std::string_view id) const {
  return std::ranges::find(list, id, &AdECPMItem::adsId) != list.end();
}

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
  *this = other;
  for (AdECPMItem& floor : list) floor = {.adsId = floor.adsId};
}

void AdECPMs::KeepFloors(const std::vector<AdECPMItem>& old) {
  for (const AdECPMItem& floor : old) {
    if (const auto kept = std::ranges::find(list, floor.adsId, &AdECPMItem::adsId); kept != list.end()) {
      kept->coppyFrom(floor);
    } else {
      list.push_back(floor);
    }
  }
}

AdPlacementBase::AdPlacementBase() : idPl(NextPlacementId()) {}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
  placement = other.placement;
  isShow = other.isShow;
  adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
  placement = other.placement;
  adECPM.coppyIdSFrom(other.adECPM);
}

std::optional<PlacementEntry> PlacementEntry::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() != 3 || fields[2].size() < kShortestIdList) return std::nullopt;
  const std::optional<int> index = ParseInt(fields[1]);
  if (!index) LogWarning("The ad placement entry \"{}\" fails: its high-priority index is not an integer", text);
  PlacementEntry entry{Split(fields[0], ';'), index, fields[2]};
  std::erase_if(entry.names, [](const std::string& name) { return name.size() < kShortestName; });
  return entry;
}

std::vector<std::string> PlacementEntry::SplitList(std::string_view list) { return Split(list, '#'); }

bool PlacementEntry::ApplyTo(AdECPMs& floors, bool replace) const {
  if (!idxHighPriority) return false;
  floors.idxHighPriority = *idxHighPriority;
  if (!replace) {
    floors.listFromDstring(ids);
    return true;
  }
  const std::vector<AdECPMItem> old = std::exchange(floors.list, {});
  floors.idxCurrEcpm = 0;
  floors.listFromDstring(ids);
  floors.KeepFloors(old);
  return true;
}

}  // namespace plumfall
