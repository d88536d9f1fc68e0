#pragma once
// The strip at the foot of the window in which banners stand. It is cut out of the play area for as long as it holds
// one, so a banner never covers a control.

#include "desktop/ads/test_ad.h"
#include "engine/scene/component.h"

namespace plumfall {

class BannerStrip : public Component {
 public:
  // A rectangle floats over the middle of the screen; every other kind is docked.
  [[nodiscard]] GameObject& HolderOf(TestAdFormat format) const {
    return format == TestAdFormat::Rect ? Object() : *dock;
  }

  Handle<GameObject> dock;

 private:
  void OnLateUpdate() override;

  float secondsTooTall_ = 0;
};

void BuildBannerStrip(GameObject& root);

}  // namespace plumfall
