#pragma once
// A network's one view of a banner kind. It remembers the wish to show, so the show may come before the load.

#include <optional>

#include "base/handle.h"
#include "desktop/ads/test_ad.h"

namespace plumfall {

class GameObject;

class TestBannerSlot {
 public:
  // A load has filled. The new ad replaces the one on screen.
  void Fill(TestAdRequest ad);
  // True if there is an ad to show now.
  bool Show(float refreshSeconds = 0);
  void Hide();
  // Hides the view and drops its ad.
  void Destroy();

 private:
  std::optional<TestAdRequest> ad_;
  bool isWanted_ = false;
  float refreshSeconds_ = 0;
  Handle<GameObject> view_;
};

}  // namespace plumfall
