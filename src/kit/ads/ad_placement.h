#pragma once
// An adapter's named placements. Each owns its floors: ad-unit ids that a load tries in order, highest-paying first.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "kit/ads/ad_types.h"

namespace plumfall {

struct AdECPMItem {
  void coppyFrom(const AdECPMItem& other) { *this = other; }

  // A multi-native floor holds several ids joined by "|".
  std::string adsId;
  bool isLoaded = false;
  // When a wanted banner was loaded, on ShowLedger::Now(); empty before, and for a large banner's load.
  std::optional<int64_t> timeShow;
  int64_t time4Count = 0;
  int64_t countTimeShow = 0;
};

struct AdECPMs {
  // Appends each ";"-separated id that is longer than 3 characters and new to the list.
  void listFromDstring(std::string_view ids);
  [[nodiscard]] bool isContain(std::string_view id) const;
  // Takes the other's ids and indices, without their state.
  void coppyIdSFrom(const AdECPMs& other);
  // After the list was rebuilt: an id that stayed gets its old state back, and the other old floors go to the end.
  void KeepFloors(const std::vector<AdECPMItem>& old);

  // Floors up to this index form the high-priority group; -1 for none.
  int idxHighPriority = -1;
  int idxCurrEcpm = 0;
  std::vector<AdECPMItem> list;
};

// Keep a Handle to a placement across calls: an adapter may clear its map to rebuild it.
struct AdPlacementBase : Tracked {
  AdPlacementBase();

  // Unique and increasing.
  int64_t idPl;
  // The configured name, and the name under which it was last asked for.
  std::string placement;
  std::string getPlacement;
  bool isLoading = false;
  bool isloaded = false;
  // Retries of the current load after its last floor failed.
  int countLoad = 0;
  bool isAdHigh = false;
  // A banner has reacted to the latest refresh of its floors.
  bool isCheckNewIds = false;
  AdECPMs adECPM;
  AdCallBack cbLoad;
};

struct AdPlacementBanner : AdPlacementBase {
  // Wanted on screen, and really there.
  bool isShow = false;
  bool isRealShow = false;
  AD_BANNER_POS posBanner = AD_BANNER_POS::TOP;
  Handle<Tracked> banner;
};

struct AdPlacementNative : AdPlacementBase {
  // Takes the name, `isShow` and the floor ids.
  void coppyFrom(const AdPlacementNative& other);

  bool isShow = false;
  bool hasLoaded = false;
  AD_BANNER_POS posBanner = AD_BANNER_POS::TOP;
};

struct AdPlacementFull : AdPlacementBase {
  // Takes the name and the floor ids.
  void coppyFrom(const AdPlacementFull& other);

  AdCallBack cbShow;
};

// For an adapter that tracks a banner outside a placement.
struct BannerInfo {
  bool isBNLoading = false;
  bool isBNloaded = false;
  bool isBNShow = false;
  bool isBNRealShow = false;
  AD_BANNER_POS posBanner = AD_BANNER_POS::TOP;
  Handle<Tracked> banner;
};

struct BannerPlacementCf {
  int status = 1;
  int timeAutoReload = 0;
  int timeChangeCl = 20;
};

// Placements by name, in the order of adding.
template <class Placement>
class PlacementMap {
 public:
  [[nodiscard]] Placement* Find(std::string_view name) const {
    for (const auto& placement : placements_) {
      if (placement->placement == name) return placement.get();
    }
    return nullptr;
  }

  Placement& FindOrAdd(std::string_view name) {
    if (Placement* found = Find(name)) return *found;
    Placement& added = *placements_.emplace_back(std::make_unique<Placement>());
    added.placement = name;
    return added;
  }

  // A copy of the list, so placements may be added while it is walked.
  [[nodiscard]] std::vector<Placement*> All() const {
    std::vector<Placement*> all;
    for (const auto& placement : placements_) all.push_back(placement.get());
    return all;
  }

  [[nodiscard]] size_t Size() const { return placements_.size(); }
  [[nodiscard]] bool IsEmpty() const { return placements_.empty(); }
  void Clear() { placements_.clear(); }

 private:
  std::vector<std::unique_ptr<Placement>> placements_;
};

// One entry of a placement list: "name;name,index,id;id". A list joins its entries with "#".
struct PlacementEntry {
  // None for a malformed entry; a bad index is kept for `ApplyTo` to refuse.
  [[nodiscard]] static std::optional<PlacementEntry> Parse(std::string_view text);
  [[nodiscard]] static std::vector<std::string> SplitList(std::string_view list);

  // Replacing puts the entry's ids first; otherwise new ids go last. No floor is ever removed. False, with the floors
  // untouched, for an entry whose index is not a number.
  [[nodiscard]] bool ApplyTo(AdECPMs& floors, bool replace) const;

  std::vector<std::string> names;
  // None when the text is not an integer.
  std::optional<int> idxHighPriority = -1;
  std::string ids;
};

}  // namespace plumfall
