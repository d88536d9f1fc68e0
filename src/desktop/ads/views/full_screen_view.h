#pragma once
// A full-screen test ad. It is modal, holds the game's time and runs on real time itself.

#include "desktop/ads/test_ad.h"

namespace plumfall {

class GameObject;

// Later turns lie over earlier ones.
void BuildFullScreenView(GameObject& root, const TestAdRequest& request, size_t turn);

}  // namespace plumfall
