#pragma once
// Holds app-open ads back from a click on an ad until the player is back, so that one ad does not lead to the next.

#include "engine/scene/component.h"

namespace plumfall {

class AdClickGuard : public Component {
 public:
  void onClickAd();

 private:
  void OnApplicationPause(bool paused) override;

  // A click is waiting for the player's return.
  bool isClickAd_ = false;
  // The application has not been left since that click.
  bool statusClickAd_ = false;
};

}  // namespace plumfall
