/*
 * Gives each format of the rule-driven adapters one placement, with floors from the current
 * configuration or, failing that, from a built-in setting. The constructors supply a FloorSource
 * for each format, and the init methods pass it to the shared SetUp. Apart from that, AdsMax
 * translates the name of a mediated network into a number.
 */
#include "kit/ad_networks/inactive/inactive_adapters.h"

#include "base/text.h"
#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/rules/ad_units.h"

namespace plumfall {
namespace {

// A shorter text counts as unset: an empty one or "ab" is replaced, "abc" is kept.
constexpr size_t kShortestFloorText = 3;

constexpr std::pair<std::string_view, int> kMediatedNetworks[] = {
    {"Google AdMob", 0},       {"Facebook", 1},    {"Unity Ads", 2},
    {"AdColony", 40},          {"Chartboost", 41}, {"Fyber", 42},
    {"Google Ad Manager", 43}, {"InMobis", 44},    {"IronSource", 3},
    {"Mintegral", 45},         {"Tapjoy", 46},     {"Pangle", 47},
};

}  // namespace

// Searches for the table's names inside the given one, so extra words do no harm: "Pangle Bidding"
// gives 47. The first match in table order wins, and an unknown name gets the code of the mediator
// itself.
int AdsMax::getAdsType(std::string_view adsname) {
  for (const auto& [name, code] : kMediatedNetworks) {
    if (ContainsText(adsname, name)) return code;
  }
  return ad_network::kMax;
}

template <class Placement>
void RuleFloorAds::SetUp(PlacementMap<Placement>& map, std::string_view name, const FloorSource& source) {
  RunSetUp(source.failurePrefix, [&] {
    // A reference, so the built-in text is also written back into currConfig, where later readers
    // find it.
    std::string& floors = advhelper->currConfig.*source.rule;
    if (floors.size() < kShortestFloorText) floors = AdUnitSetting(source.builtInSetting);
    SetSolePlacement(map, name, floors);
  });
}

void RuleFloorAds::initBanner() { SetUp(dicPLBanner, PLBnDefault, banner_); }

void RuleFloorAds::initFull() { SetUp(dicPLFull, PLFullDefault, full_); }

void RuleFloorAds::initGift() { SetUp(dicPLGift, PLGiftDefault, gift_); }

// The three sources go in the order banner, full, gift. Each holds the configuration member, the
// built-in setting's key and the prefix for a logged failure.
AdsMyTarget::AdsMyTarget()
    : RuleFloorAds(
          {&ObjectAdsCf::mytargetStepFloorECPMBanner, "myTarget.banner", "dodev: bn mytarget initBanner ex="},
          {&ObjectAdsCf::mytargetStepFloorECPMFull, "myTarget.interstitial", "dodev: mytarget initFull ex="},
          {&ObjectAdsCf::mytargetStepFloorECPMGift, "myTarget.rewarded", "dodev: ads gift mytarget initGift ex="}) {}

AdsMyYandex::AdsMyYandex()
    : RuleFloorAds({&ObjectAdsCf::yandexStepFloorECPMBanner, "yandex.banner", "dodev: bn myYandex initBanner ex="},
                   {&ObjectAdsCf::yandexStepFloorECPMFull, "yandex.interstitial", "dodev: full myYandex initFull ex="},
                   {&ObjectAdsCf::yandexStepFloorECPMGift, "yandex.rewarded", "dodev: gift myYandex initGift ex="}) {}

}  // namespace plumfall
