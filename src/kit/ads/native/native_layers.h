#pragma once
// The active native slots, in layers in the order of their making. Only the newest layer takes taps, so that an ad
// under a popup cannot be hit.

namespace plumfall {

class AdsNativeWrapper;

class NativeLayers {
 public:
  static void checkAddLayer(AdsNativeWrapper& slot);
  static void checkRemoveLayer(AdsNativeWrapper& slot);
};

}  // namespace plumfall
