#pragma once
// How the layers are put together into the game: one step to a file, run in this order at each start.

#include "app/application.h"

namespace plumfall {

inline constexpr int kStartupScene = 0;
inline constexpr int kMainScene = 1;

// application.cpp: a player's window logs warnings and errors only; the harness and a developer see everything.
[[nodiscard]] bool IsLogQuiet(RunMode mode);

// stand_ins.cpp: what takes the place of the phone's services. A port replaces this step.
void InstallStandIns(RunMode mode);

// templates.cpp: every template that is loaded by its path.
void RegisterTemplates();

// hooks.cpp: every call that goes from a lower layer to a higher one.
void WireHooks();
// backend_hooks.cpp: those that end at the backend or its logs. WireHooks calls it.
void WireBackend();
// shop_hooks.cpp: those that end at the shop, for WireHooks; and the test store, for InstallStandIns.
void WireShop();
void InstallTestStore();

// scenes.cpp: the objects of the two scenes, in the order of their creation.
void RegisterScenes(RunMode mode);

}  // namespace plumfall
