#pragma once
// The full-screen blocker that covers the moment before a full-screen ad, or a purchase.

#include "engine/scene/component.h"

namespace plumfall {

// Its child at index 1, if there is one, is the spinner.
class WaitOverlay : public Component {
 public:
  static constexpr int kCountdownFrames = 90;

  // As it was last left, until Hide.
  void Show() { Object().SetActive(true); }
  void ShowWithCountdown();
  void ShowWithoutSpinner();
  void Hide() { Object().SetActive(false); }
  // Hides it only if a countdown runs.
  void EndCountdown();
  // Once a frame, also while it is hidden.
  void CountFrame();

 private:
  void OnUpdate() override;
  [[nodiscard]] GameObject* Spinner() const;

  int isShowWaitShowfull_ = 0;
};

}  // namespace plumfall
