#pragma once
// A test ad of one of the banner kinds: slim, expanded with a close button, or a rectangle.

#include "desktop/ads/test_ad.h"
#include "engine/scene/component.h"

namespace plumfall {

class BannerView : public Component {
 public:
  BannerView(TestAdRequest request, size_t turn);

  [[nodiscard]] float Height() const;
  // A taller or newer banner stands in its place.
  void SetCovered(bool isCovered);

 private:
  void OnCreate() override { LayOut(); }
  void OnStart() override;
  void OnUpdate() override;

  void LayOut();
  void Collapse();

  TestAdRequest request_;
  size_t turn_;
  bool isExpanded_;
  float secondsShown_ = 0;
  Handle<GameObject> card_;
};

void BuildBannerView(GameObject& root, const TestAdRequest& request, size_t turn);

}  // namespace plumfall
