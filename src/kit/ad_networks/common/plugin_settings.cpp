/*
 * Splits configuration texts into typed values, replacing bad numbers with defaults and rejecting
 * a text that has too few fields.
 */
#include "kit/ad_networks/common/plugin_settings.h"

#include "base/text.h"

namespace plumfall {

std::optional<NativeFullClickSettings> ParseClickSettings(std::string_view text, NativeFullClickSettings defaults) {
  const std::vector<std::string> fields = Split(text, ',');
  // Five fields suffice: "1,2,x,4,5" takes its third and sixth values from the defaults. Fields
  // after the sixth are ignored.
  if (fields.size() < defaults.size() - 1) return std::nullopt;
  NativeFullClickSettings values = defaults;
  for (size_t i = 0; i < std::min(fields.size(), values.size()); ++i)
    values[i] = ParseInt(fields[i]).value_or(defaults[i]);
  return values;
}

JavaArguments ClickSettingArguments(const NativeFullClickSettings& values) {
  // The sixth value becomes true from 1 upwards; zero and negatives give false.
  return {values[0], values[1], values[2], values[3], values[4], values[5] > 0};
}

std::optional<ExclusionArea> ParseExclusionArea(std::string_view text, int defaultRows, int defaultColumns) {
  const std::vector<std::string> fields = Split(text, ';');
  // The cells have no default, so all three fields must be there.
  if (fields.size() < 3) return std::nullopt;
  return ExclusionArea{ParseInt(fields[0]).value_or(defaultRows), ParseInt(fields[1]).value_or(defaultColumns),
                       fields[2]};
}

}  // namespace plumfall
