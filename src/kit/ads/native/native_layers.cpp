/*
 * Groups slots into an ordered list of layers and, after each addition or removal, goes over all
 * slots to renew who takes taps.
 */
#include "kit/ads/native/native_layers.h"

#include <algorithm>

#include "kit/ads/native/ads_native_object.h"
#include "kit/ads/native/ads_native_wrapper.h"

namespace plumfall {
namespace {

struct LayerNativeOb {
  int key = 0;
  std::vector<Handle<AdsNativeWrapper>> listNativeOb;
};

AppStatic<std::vector<LayerNativeOb>> layers;

// Each listed slot must have its adNativeObject set.
void GiveTapsToTopLayer() {
  for (const LayerNativeOb& layer : *layers) {
    for (const Handle<AdsNativeWrapper>& slot : layer.listNativeOb) {
      if (slot) slot->adNativeObject->setEnableClick(&layer == &layers->back());
    }
  }
}

}  // namespace

// Keys below 1 are never shared: two slots with -1 get two layers. Joining an existing layer does
// not move it to the top.
void NativeLayers::checkAddLayer(AdsNativeWrapper& slot) {
  const auto shared = std::ranges::find(*layers, slot.layerObject, &LayerNativeOb::key);
  if (slot.layerObject >= 1 && shared != layers->end()) {
    shared->listNativeOb.emplace_back(slot);
  } else {
    layers->push_back({slot.layerObject, {Handle(slot)}});
  }
  GiveTapsToTopLayer();
}

void NativeLayers::checkRemoveLayer(AdsNativeWrapper& slot) {
  for (LayerNativeOb& layer : *layers) std::erase(layer.listNativeOb, Handle(slot));
  // An empty layer left at the back would count as the newest, and no slot would take taps.
  std::erase_if(*layers, [](const LayerNativeOb& layer) { return layer.listNativeOb.empty(); });
  GiveTapsToTopLayer();
}

}  // namespace plumfall
