#include "game/ui/tutorial/tutorial_popups.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace plumfall {
namespace {

// The hand sweeps from this share of the track right of its middle to this share left of it.
constexpr float kSwipeFrom = 0.4f;
constexpr float kSwipeTo = -0.46f;
constexpr float kSwipeSeconds = 2.5f;
// The arrows at the track's ends reach this far beyond it, and the message this far over each wall.
constexpr float kArrowOverhang = 65;
constexpr float kMessageOverWall = 70;

}  // namespace

void UIStartTutorial::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  if (closeButton) closeButton->onClick.Connect(this, &UIStartTutorial::Hide);
}

void UIStartTutorial::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  StartSwipe();
}

void UIStartTutorial::FitSwipe(float left, float right) {
  if (!track) return;
  const float width = right - left;
  track->SetSize({std::max(0.0f, width - 2 * kArrowOverhang), track->Size().y});
  track->SetLocalPosition({(left + right) / 2, track->LocalPosition().y});
  message->SetSize({width + 2 * kMessageOverWall, message->Size().y});
  message->SetLocalPosition({(left + right) / 2, message->LocalPosition().y});
  StartSwipe();
}

void UIStartTutorial::StartSwipe() {
  if (!hand || !track) return;
  KillTweens(*hand);
  const float middle = track->LocalPosition().x;
  const float length = track->Size().x;
  hand->SetLocalPosition({middle + kSwipeFrom * length, hand->LocalPosition().y});
  TweenMoveX(*hand, middle + kSwipeTo * length, kSwipeSeconds, MoveSpace::Local)
      .SetEase(Ease::InOutQuad)
      .SetLoops(kLoopForever, LoopType::Yoyo);
}

void UIStartTutorial::Hide() {
  if (mainPopUp) return ShrinkAndHide();
  PopupUI::Hide();
}

void UIStartTutorial::OnUpdate() {
  if (!closeButton && Input::PointerDown()) Hide();
}

void UIClassicTutorial::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  continueButton->onClick.Connect(this, &UIClassicTutorial::Hide);
}

}  // namespace plumfall
