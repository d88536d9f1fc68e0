#pragma once
// Remote texts that tune a plug-in's native ads. Only the plug-in knows what the values mean.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/java_bridge.h"

namespace plumfall {

// The preference under which remote configuration keeps the text of the click settings.
inline constexpr char kNativeFullClickKey[] = "mem_cf_ntfull_lic";

// Five numbers, and a sixth that is sent as a flag.
using NativeFullClickSettings = std::array<int, 6>;

// From five or six ","-separated numbers. One that is missing or malformed takes its default.
[[nodiscard]] std::optional<NativeFullClickSettings> ParseClickSettings(std::string_view text,
                                                                        NativeFullClickSettings defaults);

[[nodiscard]] JavaArguments ClickSettingArguments(const NativeFullClickSettings& values);

struct ExclusionArea {
  int rows = 0;
  int columns = 0;
  std::string cells;
};

// From "rows;columns;cells".
[[nodiscard]] std::optional<ExclusionArea> ParseExclusionArea(std::string_view text, int defaultRows,
                                                              int defaultColumns);

}  // namespace plumfall
