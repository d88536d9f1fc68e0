#pragma once
// Whether, from which level and how often each named placement may show.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plumfall {

struct AdCfPlacement {
  // A record for another name of the same table entry: everything but `typeAd`.
  [[nodiscard]] AdCfPlacement CopyForAlias() const;

  // 0 is off. For an interstitial, 2 to 6 pick a fixed list of image and native ads in place of the rotation.
  int flagShow = 2;
  int lvStart = -1;
  int maxShow = 100;  // per level
  int delTime = 5;    // s between shows
  int numOver = 1;
  // 1 applies the every-N rule to a collapsible banner.
  int apply_interval = 0;
  // Only a collapsible banner of type 0 is preloaded.
  int typeAd = 0;

  // When the last show was, on ShowLedger::Now(); empty before the first.
  std::optional<int64_t> timeShow;
  int lv4countShow = -1;
  int countshow = 0;
};

// Records are never removed, so pointers to them stay good.
class PlacementRules {
 public:
  // A missing record is made with that flag, unless the flag is negative.
  AdCfPlacement* Get(const std::string& placement, int defaultFlag);

  // Merges {"name,alias": {"flag": 1, ...}, ...}, as far as its first fault. Counters and known aliases are kept.
  // A text too short to hold an entry is ignored.
  void Merge(std::string_view table);
  // Merges the table last received, or else the packaged one.
  void MergeStoredTable();
  void ResetCounts();

 private:
  std::map<std::string, AdCfPlacement> listAdCf_;
};

}  // namespace plumfall
