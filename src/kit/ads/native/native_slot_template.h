#pragma once
// The native ad slot that screens put in their layouts.

#include "base/math.h"
#include "kit/ads/native/ads_native_wrapper.h"

namespace plumfall {

inline constexpr Vec2 kNativeSlotSize{960, 280};

// For use inside a template. Adds a child named "nativeAdSlot", to be positioned by the caller. It stays empty until an
// ad comes, and for a player who has removed ads.
AdsNativeWrapper& AddNativeAdSlot(GameObject& parent, E_PlacementNative placement);

}  // namespace plumfall
