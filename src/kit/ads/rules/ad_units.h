#pragma once
// The ad-unit ids that the build ships with, from the "ads" group of the settings.

#include <string>
#include <string_view>

#include "platform/ad_format.h"

namespace plumfall {

// The setting "ads.<name>", such as "admob.rewarded". Empty when the build has none.
[[nodiscard]] std::string AdUnitSetting(std::string_view name);

// The placement list of a format before any remote one arrives, such as "gift_default,-1,<unit>".
[[nodiscard]] std::string BuiltInPlacementList(AdFormat format);

}  // namespace plumfall
