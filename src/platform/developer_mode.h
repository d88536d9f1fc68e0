#pragma once
// Whether this run shows the editor, the cheat panel and the level controls.

#include "platform/settings.h"

namespace plumfall {

// Set by --developer.
inline constexpr std::string_view kDeveloperSetting = "developer";

[[nodiscard]] inline bool IsDeveloperMode() { return Settings().GetBool(kDeveloperSetting); }

}  // namespace plumfall
