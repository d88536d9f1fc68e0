/*
 * Keeps one rule per placement name, filled from JSON tables and created on demand by Get. Merge
 * writes over the known fields of a key's first name and leaves its other fields as they were, so
 * tables can be layered. A fault ends the merge with a warning, and what was written before it
 * stays.
 */
#include "kit/ads/rules/placement_rules.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr size_t kShortestTable = 4;

constexpr std::pair<std::string_view, int AdCfPlacement::*> kTableKeys[] = {
    {"flag", &AdCfPlacement::flagShow},  {"lv", &AdCfPlacement::lvStart},
    {"num", &AdCfPlacement::maxShow},    {"del_time", &AdCfPlacement::delTime},
    {"over", &AdCfPlacement::numOver},   {"apply_interval", &AdCfPlacement::apply_interval},
    {"type_ad", &AdCfPlacement::typeAd},
};

// False at the first known member that is not an integer.
bool ReadFields(const Json& entry, AdCfPlacement& rule) {
  // Members with unknown names are passed over. Fields set before a bad member keep their new
  // values.
  for (const JsonMember& member : entry.Members()) {
    for (const auto& [key, field] : kTableKeys) {
      if (member.name != key) continue;
      const std::optional<int> value = member.value.AsInt();
      if (!value) return false;
      rule.*field = *value;
    }
  }
  return true;
}

void WarnOfFault(std::string_view fault) { LogWarning("dodev: ads helper parserConfigAdsPlacement ex={}", fault); }

}  // namespace

AdCfPlacement AdCfPlacement::CopyForAlias() const {
  AdCfPlacement copy = *this;
  copy.typeAd = 0;
  return copy;
}

AdCfPlacement* PlacementRules::Get(const std::string& placement, int defaultFlag) {
  // A flag of 0 or more creates a missing rule with that flag, but never changes an existing one.
  // A negative flag only looks up, and may give null.
  if (defaultFlag >= 0) listAdCf_.try_emplace(placement, AdCfPlacement{.flagShow = defaultFlag});
  const auto found = listAdCf_.find(placement);
  return found == listAdCf_.end() ? nullptr : &found->second;
}

void PlacementRules::Merge(std::string_view table) {
  if (table.size() < kShortestTable) return;
  const std::optional<Json> parsed = Json::Parse(table);
  if (!parsed || !parsed->IsObject()) return WarnOfFault("the table is not a JSON object");
  for (const auto& [key, entry] : parsed->Members()) {
    if (!entry.IsObject()) return WarnOfFault(Format("\"{}\" is not an object", key));
    const std::vector<std::string> names = Split(key, ',', EmptyPieces::Drop);
    if (names.empty()) continue;
    AdCfPlacement& lead = listAdCf_[names.front()];
    if (!ReadFields(entry, lead)) return WarnOfFault(Format("\"{}\" holds a value that is not an integer", key));
    // For a key "a,b", a takes the fields and b gets a copy only if it has no rule yet. The first
    // name is in the loop too, but already exists, so nothing happens to it.
    for (const std::string& alias : names) listAdCf_.try_emplace(alias, lead.CopyForAlias());
  }
}

void PlacementRules::MergeStoredTable() {
  std::string table = Prefs().GetString("cf_ads_placement");
  // The bundled table stands in only when none is stored; the two are not combined. With neither,
  // Merge returns on the empty text.
  if (table.empty()) table = Assets::Find("cfadsplacement").value_or("");
  Merge(table);
}

void PlacementRules::ResetCounts() {
  for (auto& [name, rule] : listAdCf_) rule.countshow = 0;
}

}  // namespace plumfall
