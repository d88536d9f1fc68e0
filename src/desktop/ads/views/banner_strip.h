#pragma once
// The strip at the foot of the window in which banners stand. It is cut out of the play area for as long as it holds
// one, so a banner never covers a control.

#include "desktop/ads/test_ad.h"
#include "engine/scene/component.h"

namespace plumfall {

class BannerStrip : public Component {
 public:
  // A rectangle floats in the middle of the splash; every other kind is docked.
  [[nodiscard]] GameObject& HolderOf(AdFormat format) const { return format == AdFormat::Rect ? *middle : *dock; }

  Handle<GameObject> dock;
  Handle<GameObject> middle;

 private:
  void OnLateUpdate() override;

  float secondsTooTall_ = 0;
};

void BuildBannerStrip(GameObject& root);

}  // namespace plumfall
