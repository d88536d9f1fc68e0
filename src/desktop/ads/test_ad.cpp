/*
 * Holds the fixed tables behind the test ads: the made-up products, which take turns, and the name
 * and pretended payment of each format.
 */
#include "desktop/ads/test_ad.h"

#include "base/format.h"

namespace plumfall {
namespace {

constexpr TestAdCreative kCreatives[] = {
    {"Kiwi Kites", "Fly a slice of summer", "fruits/orchard/kiwi_happy", Color::FromHex(0x2f9be8)},
    {"Lemon Library", "Stories with a twist", "fruits/orchard/lemon_happy", Color::FromHex(0x8a55d8)},
    {"Coconut Cruises", "Drift off at your own pace", "fruits/orchard/coconut_happy", Color::FromHex(0x17b3a6)},
    {"Peach Pillows", "Softer than a Sunday", "fruits/orchard/peach_happy", Color::FromHex(0x5a6fe0)},
};

// Rows are found by the number of their AdFormat, without a range check. A format added to the
// enum therefore needs a row at the same position, or captions and payments shift.
struct FormatFacts {
  std::string_view name;
  int64_t paidMicros;
};

// In the order of AdFormat.
constexpr FormatFacts kFormats[] = {
    {"Banner", 200},
    {"Collapsible banner", 600},
    {"Rectangle", 500},
    {"Native banner", 300},
    {"Native collapsible", 700},
    {"Native", 800},
    {"Native full screen", 4000},
    {"Multi-native", 5000},
    {"App open", 3000},
    {"Interstitial", 6000},
    {"Rewarded", 12000},
};

}  // namespace

// Any turn is valid, as it wraps around the four products: turn 5 gives the second one.
const TestAdCreative& CreativeAt(size_t turn) { return kCreatives[turn % std::size(kCreatives)]; }

std::string CaptionOf(AdFormat format) { return Format("Test ad · {}", kFormats[static_cast<size_t>(format)].name); }

int64_t PaidMicros(AdFormat format) { return kFormats[static_cast<size_t>(format)].paidMicros; }

}  // namespace plumfall
