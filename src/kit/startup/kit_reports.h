#pragma once
// What the start-up tells the analytics, the attribution service and the backend.

#include <string>

#include "base/app_static.h"
#include "base/signal.h"
#include "kit/startup/level_status.h"

namespace plumfall {

struct KitReports {
  static inline AppStatic<Signal<const std::string&>> OnEvent;
  static inline AppStatic<Signal<>> OnRetention;
  static inline AppStatic<Signal<>> OnLogin;
  static inline AppStatic<Signal<>> OnPushStoredLogs;
  // The level, mode, difficulty, status, seconds played and place.
  static inline AppStatic<Signal<int, const std::string&, TypeDif, LevelPassStatus, int, const std::string&>> OnLevel;
};

}  // namespace plumfall
