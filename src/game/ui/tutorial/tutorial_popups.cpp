#include "game/ui/tutorial/tutorial_popups.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

namespace plumfall {
namespace {

constexpr float kSwipeEndX = -400;
constexpr float kSwipeSeconds = 2.5f;

}  // namespace

void UIStartTutorial::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  if (closeButton) closeButton->onClick.Connect(this, &UIStartTutorial::Hide);
}

void UIStartTutorial::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  if (!hand) return;
  TweenMoveX(*hand, kSwipeEndX, kSwipeSeconds, MoveSpace::Local)
      .SetEase(Ease::InOutQuad)
      .SetLoops(kLoopForever, LoopType::Yoyo)
      .SetId(this);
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
