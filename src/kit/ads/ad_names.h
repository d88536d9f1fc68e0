#pragma once
// Placement names carry their format as a prefix.

#include <string>
#include <string_view>

namespace plumfall {

inline constexpr std::string_view kFullPrefix = "full_";
inline constexpr std::string_view kSecondAdPrefix = "full_2_";
inline constexpr std::string_view kGiftPrefix = "gift_";
inline constexpr std::string_view kOpenAdPrefix = "openad_";
inline constexpr std::string_view kBannerPrefix = "bn_";
inline constexpr std::string_view kCollapsiblePrefix = "cl_";
inline constexpr std::string_view kRectPrefix = "rect_";
inline constexpr std::string_view kNativePrefix = "nt_";

[[nodiscard]] inline std::string WithPrefix(std::string_view prefix, std::string_view name) {
  return std::string(name.starts_with(prefix) ? "" : prefix).append(name);
}

}  // namespace plumfall
