#pragma once
// Applies the fetched remote values, once in a run. Most act at once and are also stored, so that the next start has
// them before its own fetch.

#include "base/app_static.h"
#include "base/signal.h"

namespace plumfall {

struct RemotePass {
  // A value of the wrong type is logged and ends the pass; what was applied before it stays.
  static void parserConfig();

  // The last step: the game reads its own keys, with remote_values.h.
  static inline AppStatic<Action> gameParser;
};

}  // namespace plumfall
